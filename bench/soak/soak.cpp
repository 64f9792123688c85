// The real analyser and chart program for ten minutes: 20,000 frames/s on each of two channels, both recorded, the
// first also decoded in the DBC view and charted.

#include "bench/kit/benchkit.h"
#include "testing/endtoend/odometer.h"
#include "testing/endtoend/suite.h"
#include "testing/simulator/simulator.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr int kChannelCount = 2;
constexpr int kMinutes = 10;
constexpr int kSecondsPerMinute = 60;
constexpr std::uint64_t kFramesPerSecond = 20'000;
constexpr std::uint64_t kFramesPerChannel = kFramesPerSecond * kSecondsPerMinute * kMinutes;

/// Engine, motion and battery (CAN FD) messages with changing values, and the odometer that numbers the rounds.
const std::array kRoundOfFrames{sim::Frame::classic(0x100, sim::Bytes(8)), sim::Frame::classic(0x200, sim::Bytes(8)),
                                sim::Frame::fdBrs(0x18FF20F3, sim::Bytes(32)), testkit::odometerFrame(0)};
constexpr std::uint64_t kRoundSize = std::tuple_size_v<decltype(kRoundOfFrames)>;
constexpr std::uint64_t kRoundCount = kFramesPerChannel / kRoundSize;

sim::Frame vehicleFrame(std::uint64_t n)
{
    if (n % kRoundSize == kRoundSize - 1)
        return testkit::odometerFrame(n / kRoundSize);
    sim::Frame frame = kRoundOfFrames[n % kRoundSize];
    std::fill_n(frame.data.begin(), frame.length, static_cast<std::uint8_t>(n / 1000 % 80));
    return frame;
}

QString logOf(int channel)
{
    return testkit::path(QString("channel%1.blf").arg(channel));
}

struct Memory {
    double analyser = 0;
    double chart = 0;
    double chartPeak = 0;
};

/// The mean of a sample a second, and the chart program's largest sample.
Memory watchOneMinute(const testkit::Program& analyser, const testkit::Program& chart)
{
    Memory mean;
    for (int second = 0; second < kSecondsPerMinute; ++second) {
        std::this_thread::sleep_for(1s);
        mean.analyser += bench::residentMegabytes(analyser.processId()) / kSecondsPerMinute;
        const double chartNow = bench::residentMegabytes(chart.processId());
        mean.chart += chartNow / kSecondsPerMinute;
        mean.chartPeak = std::max(mean.chartPeak, chartNow);
    }
    return mean;
}

void reportLoss()
{
    double lost = 0;
    double outOfSequence = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const testkit::LogTally log = testkit::tallyRecording(logOf(channel));
        lost += double(kFramesPerChannel) - double(log.frames);
        outOfSequence += double(log.odometerFrames - log.inSequence);
    }
    bench::report("soak.lost", lost, "frames", bench::atMost(0));
    bench::report("soak.outofsequence", outOfSequence, "frames");
}

void soak()
{
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = kChannelCount});
    testkit::writeFile("Config.ini", testkit::kUsbConfig);
    testkit::Tarvel tarvel;
    tarvel.openDevice();
    for (int channel = 0; channel < kChannelCount; ++channel)
        tarvel.startRecording(channel, logOf(channel));
    tarvel.openDbcView(0);
    testkit::Grelda grelda(tarvel);

    const bench::Stopwatch clock;
    std::vector<sim::Stream> streams;
    for (int channel = 0; channel < kChannelCount; ++channel)
        streams.push_back(adapter.stream(channel, {kFramesPerSecond, kFramesPerChannel}, vehicleFrame));
    std::array<Memory, kMinutes> memory;
    for (Memory& minute : memory)
        minute = watchOneMinute(tarvel, grelda);
    for (sim::Stream& stream : streams)
        stream.wait();
    // Both must have stayed with the traffic to its end.
    tarvel.waitForOdometer(kRoundCount - 1);
    grelda.waitForOdometer(kRoundCount - 1);

    const double seconds = clock.seconds();
    bench::report("soak.duration", seconds, "s");
    bench::report("soak.sent", kChannelCount * kFramesPerChannel, "frames");
    bench::report("soak.memory", memory.back().analyser, "MB");
    bench::report("soak.growth", memory.back().analyser - memory[1].analyser, "MB", bench::atMost(10));
    bench::report("soak.cpu", 100 * bench::processorSeconds(tarvel.processId()) / seconds, "%");
    bench::report("soak.chart.memory", memory.back().chart, "MB");
    // Here 10,000 points a second reach the plot tiles, whose curves keep only their newest points.
    bench::report("soak.chart.growth", memory.back().chart - memory[1].chart, "MB", bench::atMost(10));
    bench::report("soak.chart.peak", std::ranges::max(memory, {}, &Memory::chartPeak).chartPeak, "MB",
                  bench::atMost(400));
    bench::report("soak.chart.cpu", 100 * bench::processorSeconds(grelda.processId()) / seconds, "%");
    tarvel.exit();
    grelda.exit();
    reportLoss();
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    bench::measure("soak", soak);
    return bench::exitStatus();
}
