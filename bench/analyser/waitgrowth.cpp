// One channel at 300,000 frames/s is recorded as ASC to a drive that takes 4 MB/s. After 3 s the switch goes off and
// at once on again, with the same file: the new recording must wait until the old one has completed it, and must not
// hold every frame that arrives meanwhile.

#include "bench/analyser/waitgrowth.h"

#include "bench/analyser/openedchannel.h"
#include "bench/analyser/recordings.h"
#include "bench/kit/benchkit.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/endtoend/odometer.h"
#include "testing/logkit/logkit.h"
#include "testing/logkit/slowdrive.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr double kRate = 300'000;
constexpr auto kFirstRecording = 3s;
constexpr double kDriveBytesPerSecond = 4e6;
constexpr double kFullSpeed = 1e12;
constexpr auto kLongestCompletion = 120s;
constexpr auto kSampleEvery = 100ms;
constexpr auto kTrailer = "\nEnd Triggerblock\n";

/// The largest growth of this process's memory since the watch began, sampled while the event loop runs.
class MemoryWatch
{
public:
    /// Runs the event loop until the condition holds, for at most `limit`.
    bool until(const std::function<bool()>& condition, std::chrono::milliseconds limit)
    {
        for (const bench::Stopwatch watch; !condition();) {
            if (watch.seconds() > std::chrono::duration<double>(limit).count())
                return false;
            bench::runEventLoop(kSampleEvery);
            m_largest = std::max(m_largest, bench::residentMegabytes());
        }
        return true;
    }

    double growth() const { return m_largest - m_before; }

private:
    double m_before = bench::residentMegabytes();
    double m_largest = m_before;
};

/// The drive holds one log after the other, as its writers came. Gives the paths of the two.
std::pair<QString, QString> splitLogs(const QString& drive)
{
    const QByteArray both = testkit::readFile(drive);
    const qsizetype firstEnd = both.indexOf(kTrailer);
    if (firstEnd < 0)
        throw std::runtime_error("the first recording's file has no trailer");
    const qsizetype secondStart = firstEnd + qsizetype(qstrlen(kTrailer));
    if (secondStart == both.size())
        throw std::runtime_error("the second recording wrote nothing");
    return {testkit::writeFile("wait-first.asc", both.left(secondStart)),
            testkit::writeFile("wait-second.asc", both.mid(secondStart))};
}

/// How many frames gave way, as the window said.
std::uint64_t gaveWay(const QStringList& messages)
{
    static const QRegularExpression notice("^The first (\\d+ )?frames? received while you chose the file w");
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
    testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=3\n");
    testkit::Dialogs dialogs;
    Tarvelon window;
    ChannelWidget& channel = openedChannel(window, dialogs);
    const QString pipe = testkit::path("wait.asc");
    const QString file = testkit::path("wait-drive.asc");
    std::optional<testkit::SlowDrive> drive(std::in_place, pipe, file, kDriveBytesPerSecond);
    SwitchButton& recording = testkit::child<SwitchButton>(channel, "realTimeSaveSwitch");
    recordInto(pipe, channel, dialogs);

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
    MemoryWatch memory;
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
    const auto [firstLog, secondLog] = splitLogs(file);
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

    bench::report("analyser.wait.growth", memory.growth(), "MB");
    for (const QString& name : {pipe, file, firstLog, secondLog})
        QFile::remove(name);
    window.close();
}
