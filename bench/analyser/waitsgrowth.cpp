// One channel at 300,000 frames/s is recorded as ASC to a drive that has stalled. After 1 s the switch goes off, and
// eight recordings with the same file are started and stopped in turn, each running for 1 s: all of them wait for the
// first one's file, which each is to replace in its turn, and together they must hold no more frames than one waiting
// recording may keep.

#include "bench/analyser/waitsgrowth.h"

#include "bench/analyser/recordings.h"
#include "bench/analyser/slowrecording.h"
#include "bench/kit/benchkit.h"
#include "tarvelon/channel/channelwidget.h"
#include "testing/endtoend/odometer.h"
#include "testing/logkit/logkit.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QFile>

#include <malloc.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr double kRate = 300'000;
constexpr int kWaitingRecordings = 8;
constexpr auto kEachRecording = 1s;
constexpr auto kSwitchLimit = 10s;
constexpr double kStalled = 0;
constexpr double kFullSpeed = 1e12;
constexpr auto kLongestCompletion = 120s;

void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

/// Each log of the drive is complete, and the frames that they hold follow one another, each at most once.
void checkLogs(const QString& drive)
{
    const QStringList logs = splitAscLogs(drive, "waits.asc");
    qint64 size = 0;
    std::uint64_t next = 0; // the least number that the next frame may have
    for (const QString& log : logs) {
        size += QFile(log).size();
        if (const QString fault = testkit::incompleteness(log); !fault.isEmpty())
            fail("a recording's file is not complete: " + fault);
        if (testkit::tallyRecording(log).frames == 0)
            continue;
        const auto [first, last] = continuousRange(log);
        if (first < next)
            fail(QString("a recording's file begins with frame %1, which an earlier one holds").arg(first));
        next = std::uint64_t(last) + 1;
    }
    if (logs.isEmpty() || next == 0 || size != QFile(drive).size())
        fail("the drive holds no complete log with frames, or a part of one");
    for (const QString& log : logs)
        QFile::remove(log);
}

} // namespace

void measureWaitsGrowth(sim::Adapter& adapter)
{
    SlowRecording slow("waits", kStalled);
    auto& [configured, dialogs, window, channel, recording, pipe, file, drive] = slow;

    sim::Stream traffic = adapter.stream(0, {.perSecond = kRate}, testkit::odometerFrame);
    bench::runEventLoop(kEachRecording);
    testkit::click(recording);
    if (!testkit::waitFor([&] { return !channel.isRealTimeSaving(); }, kSwitchLimit) || !channel.isCompletingFile())
        fail("the first recording did not stop, or its file was complete");

    // What earlier runs freed goes back to the system, so that growing into it shows.
    malloc_trim(0);
    bench::MemoryWatch memory;
    for (int started = 1; started <= kWaitingRecordings; ++started) {
        dialogs.chooseFile(pipe);
        testkit::click(recording);
        if (!memory.until([&] { return channel.isRealTimeSaving(); }, kSwitchLimit))
            fail(QString("recording %1 did not start: %2").arg(started).arg(dialogs.messages().join('|')));
        memory.run(kEachRecording);
        testkit::click(recording);
        if (!memory.until([&] { return !channel.isRealTimeSaving(); }, kSwitchLimit))
            fail(QString("recording %1 did not stop").arg(started));
    }
    const double growth = memory.growth();
    if (!channel.isCompletingFile())
        fail("the first recording's file was complete on a stalled drive");

    traffic.stop();
    drive->setRate(kFullSpeed);
    if (!testkit::waitFor([&] { return !channel.isCompletingFile(); }, kLongestCompletion))
        fail("the recordings' files were not completed");
    drive.reset();
    for (const QString& said : dialogs.messages()) {
        if (said.contains("Unable"))
            fail("the window said \"" + said + '"');
    }
    checkLogs(file);

    bench::report("analyser.waits.growth", growth, "MB", bench::atMost(60));
}
