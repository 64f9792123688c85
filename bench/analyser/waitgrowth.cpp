// One channel at 300,000 frames/s is recorded as ASC to a drive that takes 4 MB/s. After 3 s the switch goes off and
// at once on again, with the same file: the new recording must wait until the old one has completed it, and must not
// hold every frame that arrives meanwhile.

#include "bench/analyser/waitgrowth.h"

#include "bench/analyser/recordings.h"
#include "bench/analyser/slowrecording.h"
#include "bench/kit/benchkit.h"
#include "tarvelon/channel/channelwidget.h"
#include "testing/endtoend/odometer.h"
#include "testing/logkit/logkit.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <malloc.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr double kRate = 300'000;
constexpr auto kFirstRecording = 3s;
constexpr double kDriveBytesPerSecond = 4e6;
constexpr double kFullSpeed = 1e12;
constexpr auto kLongestCompletion = 120s;

/// How many frames gave way, as the window said.
std::uint64_t gaveWay(const QStringList& messages)
{
    static const QRegularExpression notice("^The first (\\d+ )?frames? received while you chose the file and while "
                                           "the recording waited for an earlier recording to complete it w");
    if (messages.isEmpty())
        return 0;
    const QRegularExpressionMatch match = notice.match(messages.constFirst());
    if (messages.size() > 1 || !match.hasMatch())
        throw std::runtime_error("the window said \"" + messages.join('|').toStdString() + '"');
    return match.captured(1).isEmpty() ? 1 : match.captured(1).trimmed().toULongLong();
}

} // namespace

void measureWaitGrowth(sim::Adapter& adapter)
{
    SlowRecording slow("wait", kDriveBytesPerSecond);
    auto& [configured, dialogs, window, channel, recording, pipe, file, drive] = slow;

    sim::Stream traffic = adapter.stream(0, {.perSecond = kRate}, testkit::odometerFrame);
    bench::runEventLoop(kFirstRecording);
    const std::uint64_t countedBeforeStop = channel.frameCounts().second;
    testkit::click(recording);
    if (!testkit::waitFor([&] { return !channel.isRealTimeSaving(); }))
        throw std::runtime_error("the first recording did not stop");
    dialogs.chooseFile(pipe);
    testkit::click(recording);
    if (!testkit::waitFor([&] { return channel.isRealTimeSaving(); }) || !dialogs.messages().isEmpty())
        throw std::runtime_error("the second recording did not start: " + dialogs.messages().join('|').toStdString());
    const std::uint64_t countedAtStart = channel.frameCounts().second;
    if (!channel.isCompletingFile())
        throw std::runtime_error("the first recording was not behind");

    // What earlier runs freed goes back to the system, so that growing into it shows.
    malloc_trim(0);
    bench::MemoryWatch memory;
    // The window shows "Completing file..." until the first recording's writer is done with it. The drive gives no
    // sign of its own: the new writer opens the pipe as soon as the old one has closed it.
    if (!memory.until([&] { return !channel.isCompletingFile(); }, kLongestCompletion))
        throw std::runtime_error("the first recording's file was not completed");
    traffic.stop();
    const std::uint64_t sent = traffic.sent();
    (void)memory.until([&] { return channel.frameCounts().second == sent; }, 5s);
    testkit::click(recording);
    // No frame comes any more, so that the memory can only shrink: the drive may take the rest at once.
    drive->setRate(kFullSpeed);
    if (!memory.until([&] { return !channel.isRealTimeSaving() && !channel.isCompletingFile(); }, kLongestCompletion))
        throw std::runtime_error("the second recording's file was not completed");
    drive.reset();

    // The first file holds every frame up to the switch's going off, the second all that came after its start but
    // those that the window said gave way, up to the last.
    const QStringList logs = splitAscLogs(file, "wait.asc");
    if (logs.size() != 2 || testkit::readFile(file).size() != QFileInfo(logs[0]).size() + QFileInfo(logs[1]).size())
        throw std::runtime_error(QString("the drive holds %1 whole logs, not two").arg(logs.size()).toStdString());
    const QString& firstLog = logs[0];
    const QString& secondLog = logs[1];
    for (const QString& log : {firstLog, secondLog}) {
        if (const QString fault = testkit::incompleteness(log); !fault.isEmpty())
            throw std::runtime_error("a recording's file is not complete: " + fault.toStdString());
    }
    const auto [first, last] = continuousRange(firstLog);
    const auto [secondFirst, secondLast] = continuousRange(secondLog);
    const std::uint64_t gone = gaveWay(dialogs.messages());
    if (first != 0 || last + 1 < countedBeforeStop || secondFirst < last + 1 + gone ||
        secondFirst > countedAtStart + gone || secondLast + 1 != sent)
        throw std::runtime_error(QString("the files hold frames %1 to %2 and %3 to %4 of %5; %6 were counted at the "
                                         "stop, %7 at the new start, and %8 gave way")
                                     .arg(first)
                                     .arg(last)
                                     .arg(secondFirst)
                                     .arg(secondLast)
                                     .arg(sent)
                                     .arg(countedBeforeStop)
                                     .arg(countedAtStart)
                                     .arg(gone)
                                     .toStdString());

    bench::report("analyser.wait.growth", memory.growth(), "MB", bench::atMost(150));
    for (const QString& log : logs)
        QFile::remove(log);
}
