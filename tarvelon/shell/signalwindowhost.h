#pragma once

#include "tarvelon/channel/toolwindows.h"
#include "tarvelon/core/frame.h"

#include <QObject>
#include <QSet>

class MainMenus;
class OperateMode;
class SignalWindow;

/// Opens the signal windows and gets them the frames that they ask for. They stay open when the device is closed,
/// and go on when one is opened again.
class SignalWindowHost : public QObject
{
    Q_OBJECT

public:
    SignalWindowHost(OperateMode& workArea, const MainMenus& menus);

    bool hasWindows() const { return m_openWindows > 0; }
    /// Tells the new channel windows every identifier that was asked for so far.
    void deviceOpened();
    /// Hands the frames that wait in the channel windows to every signal window.
    void deliverFrames();

Q_SIGNALS:
    void windowsChanged();
    void sendDataToGraph(FrameSpan frames);

private:
    void onAtionGraph(SignalWindow* window);
    void CloseGraph(SignalWindow* window);
    void getRecvID(int id);

    OperateMode& m_workArea;
    QSet<int> m_identifiers;
    int m_openWindows = 0;
    ToolWindows m_windows;
};
