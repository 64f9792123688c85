#include "tarvelon/shell/tests/analyser.h"
#include "testing/qtkit/freewindow.h"

#include "tarvelon/signals/window/signalwindow.h"
#include "testing/signalkit/signalkit.h"

#include <QLineEdit>

using namespace testkit;

namespace {

using SignalWindows = Analyser;

TEST_F(SignalWindows, EachEntryOpensItsKindAndClosingDeletesIt)
{
    start();
    openDevice();
    const std::pair<Command, QString> kinds[] = {
        {Command::Graph, "DataGraph"},   {Command::DashBoard, "DataDashBoard"}, {Command::Percent, "DataPercent"},
        {Command::Thermo, "DataThermo"}, {Command::Switching, "DataSwitching"}, {Command::DataShow, "DataNumShow"},
    };
    for (const auto& [command, title] : kinds) {
        choose(command);
        const QPointer opened = testkit::freeWindow<SignalWindow>();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->windowTitle(), title);
        opened->close();
        ASSERT_TRUE(waitFor([&] { return !opened; }));
    }
}

TEST_F(SignalWindows, AValueArrivesFromEveryChannelAndAgainAfterReopening)
{
    start();
    openDevice();
    choose(Command::DataShow);
    const QPointer numbers = testkit::freeWindow<SignalWindow>();
    signalkit::loadDbc(*numbers, dialogs, signalkit::numberedSignals(1, "(0.1,0) [0|100] \"V\""));
    signalkit::toggle(*numbers, "S0");
    signalkit::press(*numbers, "Start");
    const auto shows = [&](const char* text) {
        return waitFor([&] { return child<QLineEdit>(*numbers).text() == text; });
    };

    adapter->inject(0, sim::Frame::classic(0x100, {0x7D, 0x00}));
    EXPECT_TRUE(shows("12.500V"));
    adapter->inject(1, sim::Frame::classic(0x100, {0x01, 0x00}));
    EXPECT_TRUE(shows("0.100V"));

    closeDevice();
    openDevice();
    choose(Command::DataShow); // a second window of the kind takes nothing from the first
    adapter->inject(1, sim::Frame::classic(0x100, {0x02, 0x00}));
    EXPECT_TRUE(shows("0.200V"));

    window.reset();
    EXPECT_FALSE(numbers);
}

} // namespace
