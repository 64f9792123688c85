#pragma once

#include "platform/fanwick/fancydialog.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "tarvelon/shell/busstatus/busloadmeter.h"

#include <thread>
#include <vector>

class ChannelStatusWidget;
class OperateMode;

/// Shows the frame rate and the bus usage of every open channel. The channel windows count their bus bits for as
/// long as it exists, and must outlive it.
class ChannelsStatusDialog : public FancyDialog
{
    Q_OBJECT

public:
    ChannelsStatusDialog(OvixCANFDInterface::DriverFamily family, OperateMode& page, QWidget* parent = nullptr);
    ~ChannelsStatusDialog() override;

Q_SIGNALS:
    /// From the worker: the channel, its frames per second and its usage in percent.
    void showStatus(int nIndex, uint nCount, uint nRate);

private:
    void onShowStatus(int nIndex, uint nCount, uint nRate);
    BusLoadMeter::Counters countersOf(int channel) const;
    void sample(const std::stop_token& stop);

    OperateMode& m_page;
    std::vector<ChannelStatusWidget*> m_panels;
    std::vector<BusLoadMeter> m_meters; // the worker's
    std::jthread m_worker;
};
