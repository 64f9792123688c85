#include "tarvelon/shell/signalwindowhost.h"

#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/channel/trace/tracesignals.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/operatemode.h"
#include "tarvelon/signals/gauges/datadashboard.h"
#include "tarvelon/signals/gauges/datanumshow.h"
#include "tarvelon/signals/gauges/datapercent.h"
#include "tarvelon/signals/gauges/dataswitching.h"
#include "tarvelon/signals/gauges/datathermo.h"
#include "tarvelon/signals/graph/datagraph.h"

#include <QAction>

namespace {

template <typename Window>
SignalWindow* create()
{
    return new Window;
}

constexpr std::pair<Command, SignalWindow* (*)()> kWindowKinds[] = {
    {Command::Graph, create<DataGraph>},         {Command::DashBoard, create<DataDashBoard>},
    {Command::Percent, create<DataPercent>},     {Command::Thermo, create<DataThermo>},
    {Command::Switching, create<DataSwitching>}, {Command::DataShow, create<DataNumShow>},
};

} // namespace

SignalWindowHost::SignalWindowHost(OperateMode& workArea, const MainMenus& menus)
    : m_workArea(workArea), m_windows(*workArea.widget())
{
    for (const auto& [command, createWindow] : kWindowKinds)
        connect(menus.action(command), &QAction::triggered, this,
                [this, make = createWindow] { onAtionGraph(make()); });
}

void SignalWindowHost::deviceOpened()
{
    for (const int id : std::exchange(m_identifiers, {}))
        getRecvID(id);
}

void SignalWindowHost::deliverFrames()
{
    for (ChannelWidget* channel : m_workArea.channels()) {
        if (const std::vector<Ovix_CANFD_Data> frames = channel->takeSignalFrames(); !frames.empty())
            Q_EMIT sendDataToGraph(frames);
    }
}

void SignalWindowHost::onAtionGraph(SignalWindow* window)
{
    connect(window, &SignalWindow::SendRecvID, this, &SignalWindowHost::getRecvID);
    connect(window, &SignalWindow::Close, this, [this, window] { CloseGraph(window); });
    connect(this, &SignalWindowHost::sendDataToGraph, window, &SignalWindow::recvDataFromCanFD);
    m_windows.show(window);
    ++m_openWindows;
    Q_EMIT windowsChanged();
}

void SignalWindowHost::CloseGraph(SignalWindow* window)
{
    window->disconnect(this);
    --m_openWindows;
    Q_EMIT windowsChanged();
}

void SignalWindowHost::getRecvID(int id)
{
    m_identifiers.insert(id);
    for (ChannelWidget* channel : m_workArea.channels())
        channel->setRecvID(id, ForSignalWindows);
}
