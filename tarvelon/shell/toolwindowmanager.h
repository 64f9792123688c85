#pragma once

#include "tarvelon/channel/toolwindows.h"
#include "tarvelon/core/trigger.h"
#include "tarvelon/shell/signalwindowhost.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>

class DrawServer;
class J1939transmit;
class J1939view;
class MainMenus;
class OBDWidget;
class OperateMode;
class TriggerSettingDialog;

/// Opens the windows of the "Advanced" menu, owns them, and carries frames and requests between them and the
/// channel windows.
class ToolWindowManager : public QObject
{
    Q_OBJECT

public:
    ToolWindowManager(OperateMode& workArea, const MainMenus& menus, QWidget* mainWindow);
    ~ToolWindowManager() override;

    // These tell the user which window is in the way; only the J1939 windows keep the device open without a word.
    bool allowsDeviceClose() const;
    bool allowsExit() const;

    /// After the channel windows were created.
    void deviceOpened();
    /// Before the channel windows go.
    void deviceClosing();
    /// For an end that closes no window: the open windows store what their close stores.
    void storeSettings() const;

private:
    void onActiondisplay();
    void updateFeedTimer();
    void getDataFromChannel();
    void onActionDBCPlayBack();

    void onActionOBD();
    void CloseOBD();
    void disconnectOBD();

    void onActionTriggerSetting();
    void distributeTriggerSetting(const TriggerGroups& lCondition, const TriggerSendLists& SendList,
                                  const QList<QString>& channels, const QList<int>& originalRows);

    void onAction1939View();
    void onAction1939Send();
    void onJ1939Send(uint32_t counts, uint32_t interval, uint8_t frames, uint8_t idx,
                     const Ovix_CANFD_Transmit_Data& data);

    OperateMode& m_workArea;
    QWidget* m_mainWindow;
    SignalWindowHost m_signalWindows;
    QTimer m_feedTimer;
    std::atomic<bool> m_dbcPlaybackOpen = false;
    ToolWindows m_dbcPlaybackViews{*m_mainWindow};
    DrawServer* m_pDrawServer = nullptr;
    QPointer<OBDWidget> m_pOBDWidget;
    QList<QMetaObject::Connection> m_obdConnections;
    QPointer<TriggerSettingDialog> m_pTriggerDialog;
    QPointer<J1939view> m_pJ1939View;
    QPointer<J1939transmit> m_pJ1939Transmit;
};
