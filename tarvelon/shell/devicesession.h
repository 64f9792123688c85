#pragma once

#include "tarvelon/shell/connectionstatus.h"
#include "tarvelon/shell/mainmenus.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <thread>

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
    bool isClosing() const { return m_state.closing; }
    /// Runs the open-device dialog.
    void openDevice();
    /// Refuses, telling the user why, while a window is in the way or a channel sends or records. The adapter is closed
    /// in the background, and the window shows the closed state once it is, unless `waitForAdapter` has this thread
    /// wait for it. The program's end without its window waits for a close under way.
    void closeDevice(bool waitForAdapter = false);
    /// For the program's end: refuses while a channel sends, and otherwise stops the channels.
    bool finishWork();
    /// Every channel window and the merge window stop taking frames at one moment, with what their drivers still
    /// hold; their files are then completed on their writers' threads (CompletingFiles).
    void stopChannels();
    void retranslate();
    /// For the program's end, which waits for the recordings' files and then for the saves that go on alone: says
    /// which it waits for, until neither is left or the device is opened again. After a close the closed state says so
    /// by itself while recordings' files are still being completed.
    void showEndWaiting();

Q_SIGNALS:
    void stateChanged(const DeviceState& state);
    /// Once a close has shown the closed state and its notice, if any.
    void closed();

private:
    void setUpChannels(const OpenDeviceDialog& dialog);
    bool channelsAllowClose() const;
    void finishClosing(bool waitForAdapter);
    void completeClosing();
    /// Also that the files of stopped recordings are still being completed.
    void showClosedState();
    /// Says what is still being completed, if anything: the recordings' files, or at the end the saves.
    bool showCompleting();
    /// The same, and once nothing is, the state's own text again if it `showed` what was.
    void updateCompleting(bool showed);
    void onCompleted();
    /// Lets go of the removal notices and the channel windows, storing their settings.
    void releaseWindows();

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
    bool m_showsCompleting = false;
    bool m_endWaits = false; // for the saves too
    QTimer m_frameCountTimer;
    QTimer m_connectionTimer;
    std::unique_ptr<usb::RemovalWatcher> m_removalWatcher;
    bool m_channelsWereReset = true; // written by m_closer
    // Resets the channels and closes the adapter, which can take the driver's time-out for each channel. Joinable from
    // the close's start until the window has taken its result.
    std::jthread m_closer;
};
