// The highest frame rate that the J1939 analysis holds without a backlog and without keeping the user waiting. The
// frames take the whole way from a simulated USB adapter, and the channel window shows them too.

#include "bench/kit/benchkit.h"
#include "common/hextext.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/j1939obd/analysis/j1939tablemodel.h"
#include "tarvelon/j1939obd/analysis/j1939view.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/analyserkit/opendevice.h"
#include "testing/j1939node/j1939node.h"
#include "testing/qtkit/freewindow.h"
#include "testing/simulator/simulator.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kDuration = 20s;
/// The table must show the last frame this long after it was sent.
constexpr auto kCatchUpTime = 200ms;
constexpr double kLongestDelayMs = 100;
constexpr bench::Target kLeastRate = bench::atLeast(10'000);
/// The first is far beyond any bus, so nothing faster is tried.
constexpr double kRates[] = {100'000, 50'000, 20'000, 10'000, 5'000, 1'000};

/// In every twenty frames there is one broadcast transfer.
sim::Frame traffic(std::uint64_t n)
{
    static const auto transfer = sim::J1939Node::broadcastFrames({0xFECA, 0x00, sim::Bytes(20, 0x5A)});
    if (const std::size_t position = n % 20; position < transfer.size())
        return transfer[position];
    return sim::Frame::classic(0x18FE0000 | n % 0x10000, sim::Bytes(8, static_cast<std::uint8_t>(n)));
}

const J1939TableModel& openAnalysis(const Tarvelon& window)
{
    testkit::child<MainMenus>(window).action(Command::J1939Analysis)->trigger();
    if (const auto* view = testkit::freeWindow<J1939view>())
        return testkit::child<J1939TableModel>(*view);
    throw std::runtime_error("the analysis window did not open");
}

std::uint64_t receivedFrames(const Tarvelon& window)
{
    std::uint64_t count = 0;
    for (const ChannelWidget* channel : window.findChildren<ChannelWidget*>())
        count += channel->frameCounts().second;
    return count;
}

/// The 99th percentile of the GUI delay; nothing when frames were lost or the table fell behind.
std::optional<double> delayAt(double rate)
{
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = 2});
    testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=1\n");
    Tarvelon window;
    window.show();
    testkit::openDevice(window);
    const J1939TableModel& model = openAnalysis(window);

    bench::GuiDelayProbe probe;
    sim::Stream stream = adapter.stream(0, {.perSecond = rate}, traffic);
    bench::runEventLoop(kDuration);
    stream.stop();
    const sim::Frame last = sim::Frame::classic(0x0CF00400, {1, 2, 3});
    adapter.inject(0, last);
    bench::runEventLoop(kCatchUpTime);

    const QString lastRow = model.index(model.rowCount() - 1, J1939TableModel::CanFrame).data().toString();
    const bool rateHeld = stream.sent() >= 0.99 * rate * kDuration.count();
    const bool allShown = receivedFrames(window) == stream.sent() + 1 && lastRow.endsWith(text::hexBytes(last.bytes()));
    return rateHeld && allShown ? std::optional(probe.percentile(0.99)) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    bench::measure("j1939.analysis", [] {
        for (const double rate : kRates) {
            if (const auto delay = delayAt(rate); delay && *delay < kLongestDelayMs) {
                bench::report("j1939.analysis", rate, "frames/s", kLeastRate);
                bench::report("j1939.analysis.delay", *delay, "ms");
                return;
            }
        }
        bench::report("j1939.analysis", 0, "frames/s", kLeastRate);
    });
    return bench::exitStatus();
}
