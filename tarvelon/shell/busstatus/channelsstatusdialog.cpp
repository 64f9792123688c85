#include "tarvelon/shell/busstatus/channelsstatusdialog.h"

#include "common/sleep.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/device/channelparamwidget.h"
#include "tarvelon/shell/busstatus/channelstatuswidget.h"
#include "tarvelon/shell/operatemode.h"

#include <QGridLayout>
#include <QIcon>

namespace {

constexpr QSize kDialogSize(690, 532);
constexpr int kMaxRows = 4;

} // namespace

ChannelsStatusDialog::ChannelsStatusDialog(OvixCANFDInterface::DriverFamily family, OperateMode& page, QWidget* parent)
    : FancyDialog(parent), m_page(page)
{
    setSkinFile(":/Tarvelon/Resources/backgroud.png");
    setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    setWindowTitle(tr("ChannelsStatusDialog"));
    resize(kDialogSize);

    auto* grid = new QGridLayout(getCenterWidget());
    const int columns = page.channelCount() > kMaxRows ? 2 : 1;
    for (int channel = 0; channel < page.channelCount(); ++channel) {
        auto* panel = m_panels.emplace_back(new ChannelStatusWidget);
        panel->setTitle(tr("Channel ") + QString::number(channel));
        // The analyser does not know the bit rates of a network adapter.
        if (family != OvixCANFDInterface::UsbFamily)
            panel->hideUsage();
        grid->addWidget(panel, channel / columns, channel % columns);

        page.channel(channel)->setBusLoadCounting(true);
        page.channel(channel)->resetBusBits();
        const auto [arbitrationWord, dataWord] =
            page.channel(unifiedChannelState == Qt::Checked ? 0 : channel)->timing();
        m_meters.emplace_back(arbitrationWord, dataWord, countersOf(channel));
    }

    connect(this, &ChannelsStatusDialog::showStatus, this, &ChannelsStatusDialog::onShowStatus, Qt::QueuedConnection);
    m_worker = std::jthread([this](const std::stop_token& stop) { sample(stop); });
}

ChannelsStatusDialog::~ChannelsStatusDialog()
{
    m_worker.request_stop();
    m_worker.join();
    for (ChannelWidget* channel : m_page.channels())
        channel->setBusLoadCounting(false);
}

void ChannelsStatusDialog::onShowStatus(int nIndex, uint nCount, uint nRate)
{
    m_panels[nIndex]->showValues(nCount, nRate);
}

BusLoadMeter::Counters ChannelsStatusDialog::countersOf(int channel) const
{
    const ChannelWidget* window = m_page.channel(channel);
    const auto [sent, received] = window->frameCounts();
    return {sent + received, window->totalBusBits()};
}

void ChannelsStatusDialog::sample(const std::stop_token& stop)
{
    auto deadline = std::chrono::steady_clock::now();
    while (sleepUntil(stop, deadline += BusLoadMeter::kPeriod)) {
        for (int channel = 0; channel < std::ssize(m_meters); ++channel) {
            const BusLoadMeter::Load load = m_meters[channel].sample(countersOf(channel));
            Q_EMIT showStatus(channel, load.framesPerSecond, load.usagePercent);
        }
    }
}
