// One channel at 300,000 frames/s for 3 s is recorded as ASC to a drive that takes 4 MB/s: when the switch goes off,
// the writer is far behind, and the window must answer while it completes the file.

#include "bench/analyser/stopgap.h"

#include "bench/analyser/recordings.h"
#include "bench/analyser/slowrecording.h"
#include "bench/kit/benchkit.h"
#include "tarvelon/channel/channelwidget.h"
#include "testing/endtoend/odometer.h"
#include "testing/logkit/logkit.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QFile>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr double kRate = 300'000;
constexpr auto kTraffic = 3s;
constexpr double kDriveBytesPerSecond = 4e6;
constexpr auto kLongestCompletion = 120s;

} // namespace

void measureStopGap(sim::Adapter& adapter)
{
    SlowRecording slow("stop", kDriveBytesPerSecond);
    auto& [configured, dialogs, window, channel, recording, pipe, file, drive] = slow;

    sim::Stream traffic = adapter.stream(0, {.perSecond = kRate}, testkit::odometerFrame);
    bench::runEventLoop(kTraffic);
    traffic.stop();
    const std::uint64_t sent = traffic.sent();
    (void)testkit::waitFor([&] { return channel.frameCounts().second == sent; }, 5s);

    double gap = 0;
    const bench::Stopwatch completion;
    {
        bench::GuiDelayProbe probe;
        testkit::click(recording);
        if (!testkit::waitFor([&] { return !channel.isRealTimeSaving() && !channel.isCompletingFile(); },
                              kLongestCompletion))
            throw std::runtime_error("the file was not completed");
        gap = probe.percentile(1);
    }
    const double completionSeconds = completion.seconds();
    if (!testkit::waitFor([&] { return drive->isDone(); }))
        throw std::runtime_error("the drive did not get the whole file");
    drive.reset();
    if (const QString fault = testkit::incompleteness(file); !fault.isEmpty())
        throw std::runtime_error("the file is not complete: " + fault.toStdString());
    const testkit::LogTally tally = testkit::tallyRecording(file);
    if (tally.inSequence != tally.frames)
        throw std::runtime_error("the file holds frames twice or out of order");

    bench::report("analyser.stop.sent", double(sent), "frames");
    bench::report("analyser.stop.completion", completionSeconds, "s");
    bench::report("analyser.stop.gap", gap, "ms", bench::atMost(100));
    bench::report("analyser.stop.lost", double(sent) - double(tally.frames), "frames", bench::atMost(0));
}
