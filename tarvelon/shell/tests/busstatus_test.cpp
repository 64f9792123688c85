#include "tarvelon/shell/tests/analyser.h"

#include "tarvelon/shell/busstatus/channelsstatusdialog.h"
#include "tarvelon/shell/busstatus/channelstatuswidget.h"

using namespace testkit;

namespace {

TEST(BusLoadMeter, ScalesOnePeriodToASecondOfTheChannelsCapacity)
{
    BusLoadMeter classic(0x00070A02, 0, {0xFFFFFF00, 7});
    const BusLoadMeter::Load load = classic.sample({0xFFFFFF00 + 1000, 7 + 135000});
    EXPECT_EQ(load.framesPerSecond, 3000u);
    EXPECT_EQ(load.usagePercent, 81u);
    EXPECT_EQ(classic.sample({0xFFFFFF00 + 1000, 7 + 135000}).usagePercent, 0u);

    BusLoadMeter switching(0x00070A02, 0x00010930, {});
    EXPECT_EQ(switching.sample({0, 1925000}).usagePercent, 300u);
}

using BusStatus = Analyser;

TEST_F(BusStatus, ShowsTheLoadOfEachChannel)
{
    start();
    openDevice();
    const auto load = adapter->stream(1, {.perSecond = 500}, [](uint64_t) { return sim::Frame::classic(1, {1}); });
    dialogs.onNext<ChannelsStatusDialog>([](ChannelsStatusDialog& dialog) {
        const auto panels = dialog.findChildren<ChannelStatusWidget*>();
        const auto figure = [&](int channel, const char* name) {
            return child<QLabel>(*panels.at(channel), name).text().toInt();
        };
        EXPECT_TRUE(waitFor([&] { return figure(1, "m_pLabelRate") > 0 && figure(1, "m_pLabelUsageRate") > 0; }));
        EXPECT_EQ(figure(0, "m_pLabelRate"), 0);
        dialog.close();
    });
    choose(Command::BusStatus);
}

TEST_F(BusStatus, KeepsTheChannelWindowsOfARemovedAdapterUntilItCloses)
{
    start();
    openDevice();
    dialogs.onNext<ChannelsStatusDialog>([this](ChannelsStatusDialog& dialog) {
        adapter->unplug();
        EXPECT_TRUE(dialogs.waitForMessage("Device disconnection"));
        int samples = 0;
        QObject receiver;
        QObject::connect(&dialog, &ChannelsStatusDialog::showStatus, &receiver, [&] { ++samples; });
        EXPECT_TRUE(waitFor([&] { return samples > 2; }));
        EXPECT_EQ(subWindows().size(), 2);
        dialog.close();
    });
    choose(Command::BusStatus);
    EXPECT_TRUE(waitFor([this] { return !isDeviceOpen(); }));
}

} // namespace
