#include "tarvelon/shell/toolwindowmanager.h"

#include "platform/os/program.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/notice.h"
#include "tarvelon/shell/operatemode.h"
#include "tarvelon/signals/drawserver.h"

#include <QAction>

namespace {

constexpr std::chrono::milliseconds feedPeriod{2};

} // namespace

ToolWindowManager::ToolWindowManager(OperateMode& workArea, const MainMenus& menus, QWidget* mainWindow)
    : m_workArea(workArea), m_mainWindow(mainWindow)
{
    const auto on = [&](Command command, void (ToolWindowManager::*slot)()) {
        connect(menus.action(command), &QAction::triggered, this, slot);
    };
    on(Command::Grelda, &ToolWindowManager::onActiondisplay);
    on(Command::SignalGrelda, &ToolWindowManager::onActiondisplay);

    connect(&m_feedTimer, &QTimer::timeout, this, &ToolWindowManager::getDataFromChannel);
}

ToolWindowManager::~ToolWindowManager() = default;

bool ToolWindowManager::allowsDeviceClose() const
{
    return true;
}

bool ToolWindowManager::allowsExit() const
{
    return allowsDeviceClose();
}

void ToolWindowManager::deviceOpened()
{
    m_feedTimer.start(feedPeriod);
}

void ToolWindowManager::deviceClosing()
{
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
    os::startProgram("Grelda.exe");
}

void ToolWindowManager::getDataFromChannel()
{
    if (!m_pDrawServer)
        return;
    for (ChannelWidget* channel : m_workArea.channels())
        m_pDrawServer->recvDataFromCanFDData(channel->takeChartFrames());
}
