#pragma once

#include "tarvelon/shell/connectionstatus.h"
#include "tarvelon/shell/mainmenus.h"

#include <QObject>
#include <QTimer>

#include <memory>

class OpenDeviceDialog;
class OperateMode;
class QStatusBar;
class StatusContentWidget;
class ToolWindowManager;
namespace usb {
class RemovalWatcher;
}

/// Opens and closes the adapter together with its channel windows, follows its removal, and shows its connection
/// and frame counts in the status bar.
class DeviceSession : public QObject
{
    Q_OBJECT

public:
    DeviceSession(OperateMode& workArea, ToolWindowManager& toolWindows, QStatusBar& statusBar, QWidget* mainWindow);
    ~DeviceSession() override;

    bool isOpen() const { return m_state.open; }
    /// Runs the open-device dialog.
    void openDevice();
    /// Refuses, telling the user why, while a window is in the way or a channel sends or records.
    void closeDevice();
    /// For the program's end: refuses while a channel sends, and otherwise completes every recording.
    bool finishWork();
    void retranslate();

Q_SIGNALS:
    void stateChanged(const DeviceState& state);

private:
    void setUpChannels(const OpenDeviceDialog& dialog);
    bool channelsAllowClose() const;
    void finishClosing();
    /// Lets go of the windows and the adapter. False when a channel could not be reset.
    bool release();

    void registerDeviceNotification();
    void onRemovalNotice(const QString& path);

    void onUpdateFrameCount();
    void setConnectNum();

    OperateMode& m_workArea;
    ToolWindowManager& m_toolWindows;
    QWidget* m_mainWindow;
    ConnectionStatus m_status;
    StatusContentWidget* m_pCounters;

    DeviceState m_state;
    QString m_devicePath;
    bool m_deviceGone = false;
    bool m_closing = false;
    QTimer m_frameCountTimer;
    QTimer m_connectionTimer;
    std::unique_ptr<usb::RemovalWatcher> m_removalWatcher;
};
