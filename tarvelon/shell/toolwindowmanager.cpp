#include "tarvelon/shell/toolwindowmanager.h"

#include "platform/os/language.h"
#include "platform/os/program.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/dbcview/receive/dbcwidget.h"
#include "tarvelon/j1939obd/analysis/j1939view.h"
#include "tarvelon/j1939obd/obd/obdwidget.h"
#include "tarvelon/j1939obd/transmit/j1939transmit.h"
#include "tarvelon/send/trigger/triggersettingdialog.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/notice.h"
#include "tarvelon/shell/operatemode.h"
#include "tarvelon/signals/drawserver.h"

#include <QAction>

namespace {

constexpr std::chrono::milliseconds kFeedPeriod{2};

void bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

void setJ1939ViewOpen(bool open)
{
    DataHub::instance().j1939ViewReceiveOpen = open;
    DataHub::instance().j1939ViewSendOpen = open;
}

} // namespace

ToolWindowManager::ToolWindowManager(OperateMode& workArea, const MainMenus& menus, QWidget* mainWindow)
    : m_workArea(workArea), m_mainWindow(mainWindow), m_signalWindows(workArea, menus)
{
    const auto on = [&](Command command, void (ToolWindowManager::*slot)()) {
        connect(menus.action(command), &QAction::triggered, this, slot);
    };
    on(Command::DbcPlayback, &ToolWindowManager::onActionDBCPlayBack);
    on(Command::Obd, &ToolWindowManager::onActionOBD);
    on(Command::Grelda, &ToolWindowManager::onActiondisplay);
    on(Command::SignalGrelda, &ToolWindowManager::onActiondisplay);
    on(Command::Trigger, &ToolWindowManager::onActionTriggerSetting);
    on(Command::J1939Analysis, &ToolWindowManager::onAction1939View);
    on(Command::J1939Transmit, &ToolWindowManager::onAction1939Send);

    connect(&m_signalWindows, &SignalWindowHost::windowsChanged, this, &ToolWindowManager::updateFeedTimer);
    connect(&m_feedTimer, &QTimer::timeout, this, &ToolWindowManager::getDataFromChannel);
}

ToolWindowManager::~ToolWindowManager()
{
    delete m_pOBDWidget;
    delete m_pTriggerDialog;
    delete m_pJ1939View;
    delete m_pJ1939Transmit;
}

bool ToolWindowManager::allowsDeviceClose() const
{
    if (m_pTriggerDialog) {
        showNotice(m_mainWindow, tr("Trigger Setting Windows not Close"));
        return false;
    }
    return !m_pJ1939Transmit && !m_pJ1939View;
}

bool ToolWindowManager::allowsExit() const
{
    if (m_pJ1939Transmit || m_pJ1939View) {
        showNotice(m_mainWindow,
                   m_pJ1939Transmit ? tr("J1939transmit Windows not Close") : tr("J1939analysis Windows not Close"));
        return false;
    }
    return allowsDeviceClose();
}

void ToolWindowManager::storeSettings() const
{
    if (m_pTriggerDialog)
        m_pTriggerDialog->storeSettings();
    if (m_pJ1939Transmit)
        m_pJ1939Transmit->saveSettings();
}

void ToolWindowManager::deviceOpened()
{
    m_signalWindows.deviceOpened();
    updateFeedTimer();
}

void ToolWindowManager::deviceClosing()
{
    disconnectOBD();
    m_feedTimer.stop();
    if (m_pDrawServer)
        m_pDrawServer->closeServer();
}

void ToolWindowManager::onActiondisplay()
{
    if (m_pDrawServer)
        m_pDrawServer->listen();
    else
        m_pDrawServer = new DrawServer(this);
    if (ChannelWidget* first = m_workArea.channel(0))
        connect(m_pDrawServer, &DrawServer::SendRecvID, first, &ChannelWidget::TransmissionID, Qt::UniqueConnection);
    updateFeedTimer();
    os::startProgram("Grelda.exe");
}

// Five hundred ticks a second are most of an idle analyser's work, so they wait for somebody who takes frames.
void ToolWindowManager::updateFeedTimer()
{
    if ((m_pDrawServer || m_signalWindows.hasWindows()) && m_workArea.channelCount() > 0)
        m_feedTimer.start(kFeedPeriod);
    else
        m_feedTimer.stop();
}

void ToolWindowManager::onActionDBCPlayBack()
{
    if (!m_dbcPlaybackOpen)
        m_dbcPlaybackViews.show(new DBCWidget(m_dbcPlaybackOpen));
}

void ToolWindowManager::onActionOBD()
{
    ChannelWidget* channel = m_workArea.activeChannel();
    if (m_pOBDWidget || !channel)
        return;
    m_pOBDWidget = new OBDWidget;
    m_pOBDWidget->setAttribute(Qt::WA_DeleteOnClose);
    m_pOBDWidget->onSetCurrentLanguage(static_cast<int>(os::language()));
    m_obdConnections = {connect(channel, &ChannelWidget::SendToOBD, m_pOBDWidget, &OBDWidget::recvData),
                        connect(m_pOBDWidget, &OBDWidget::OBDSend, channel, &ChannelWidget::onBeginOBdSend)};
    connect(m_pOBDWidget, &OBDWidget::Close, this, &ToolWindowManager::CloseOBD);
    placeToolWindow(*m_pOBDWidget, *m_mainWindow);
    m_pOBDWidget->show();
}

void ToolWindowManager::CloseOBD()
{
    disconnectOBD();
    m_pOBDWidget = nullptr;
}

void ToolWindowManager::disconnectOBD()
{
    for (const QMetaObject::Connection& connection : std::exchange(m_obdConnections, {}))
        disconnect(connection);
}

void ToolWindowManager::getDataFromChannel()
{
    m_signalWindows.deliverFrames();
    if (!m_pDrawServer)
        return;
    for (ChannelWidget* channel : m_workArea.channels())
        m_pDrawServer->recvDataFromCanFDData(channel->takeChartFrames());
}

void ToolWindowManager::onActionTriggerSetting()
{
    ChannelWidget* channel = m_workArea.activeChannel();
    if (!channel)
        return;
    if (m_pTriggerDialog) {
        bringToFront(*m_pTriggerDialog);
        return;
    }
    m_pTriggerDialog = new TriggerSettingDialog;
    m_pTriggerDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_pTriggerDialog, &TriggerSettingDialog::sendCondition, this, &ToolWindowManager::distributeTriggerSetting);
    connect(m_pTriggerDialog, &QObject::destroyed, channel, &ChannelWidget::setTriggerSettingclose);
    placeToolWindow(*m_pTriggerDialog, *m_mainWindow);
    m_pTriggerDialog->show();
}

void ToolWindowManager::distributeTriggerSetting(const TriggerGroups& lCondition, const TriggerSendLists& SendList,
                                                 const QList<QString>& channels, const QList<int>& originalRows)
{
    const QMap<int, TriggerSet> sets = triggerSetsByChannel(lCondition, SendList, channels, originalRows);
    for (int index = 0; index < m_workArea.channelCount(); ++index) {
        const TriggerSet set = sets.value(index);
        m_workArea.channel(index)->setTriggerSetting(set.groups, set.sendLists);
    }
}

void ToolWindowManager::onAction1939View()
{
    if (m_pJ1939View) {
        bringToFront(*m_pJ1939View);
        return;
    }
    setJ1939ViewOpen(true);
    m_pJ1939View = new J1939view;
    m_pJ1939View->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_pJ1939View, &QObject::destroyed, [] { setJ1939ViewOpen(false); });
    placeToolWindow(*m_pJ1939View, *m_mainWindow);
    m_pJ1939View->show();
}

void ToolWindowManager::onAction1939Send()
{
    if (m_pJ1939Transmit) {
        bringToFront(*m_pJ1939Transmit);
        return;
    }
    m_pJ1939Transmit = new J1939transmit(uint8_t(m_workArea.channelCount()));
    m_pJ1939Transmit->setAttribute(Qt::WA_DeleteOnClose);
    ChannelFeedHub::instance().composerOpen = true;
    connect(m_pJ1939Transmit, &J1939transmit::signalSendJ1939, this, &ToolWindowManager::onJ1939Send,
            Qt::QueuedConnection);
    connect(m_pJ1939Transmit, &QObject::destroyed, [] { ChannelFeedHub::instance().composerOpen = false; });
    placeToolWindow(*m_pJ1939Transmit, *m_mainWindow);
    m_pJ1939Transmit->show();
}

void ToolWindowManager::onJ1939Send(uint32_t counts, uint32_t interval, uint8_t frames, uint8_t idx,
                                    const Ovix_CANFD_Transmit_Data& data)
{
    if (ChannelWidget* channel = m_workArea.channel(idx))
        channel->J939Send(counts, interval, frames, idx, data);
}
