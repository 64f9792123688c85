// The real analyser, recording in all three formats at 300,000 frames/s, gets a terminate signal 10 ms after the
// traffic has stopped, as at a shut-down. Every frame sent must be in a complete file.

#include "bench/analyser/termination.h"

#include "bench/kit/benchkit.h"
#include "testing/endtoend/odometer.h"
#include "testing/endtoend/suite.h"
#include "testing/logkit/logkit.h"
#include "testing/simulator/simulator.h"

#include <QFile>

#include <csignal>

namespace {

using namespace std::chrono_literals;

constexpr double kRatePerChannel = 100'000;
constexpr auto kTrafficTime = 3s;
constexpr auto kSignalDelay = 10ms;
const std::array kLogs{"term.blf", "term.asc", "term.csv"};

double lostFrames()
{
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = 4});
    testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=2\n");
    testkit::Tarvel tarvel;
    tarvel.openDevice();
    std::vector<sim::Stream> traffic;
    for (int channel = 0; channel < int(kLogs.size()); ++channel) {
        tarvel.startRecording(channel, testkit::path(kLogs[channel]));
        traffic.push_back(adapter.stream(channel, {.perSecond = kRatePerChannel}, testkit::odometerFrame));
    }
    std::this_thread::sleep_for(kTrafficTime);
    for (sim::Stream& stream : traffic)
        stream.stop();
    std::this_thread::sleep_for(kSignalDelay);
    if (::kill(static_cast<pid_t>(tarvel.processId()), SIGTERM) != 0)
        throw std::runtime_error("the analyser could not be signalled");
    tarvel.waitForCleanExit();

    double lost = 0;
    for (int channel = 0; channel < int(kLogs.size()); ++channel) {
        const QString log = testkit::path(kLogs[channel]);
        if (const QString fault = testkit::incompleteness(log); !fault.isEmpty())
            throw std::runtime_error(QString("%1 is not complete: %2").arg(kLogs[channel], fault).toStdString());
        const testkit::LogTally tally = testkit::tallyRecording(log);
        if (tally.inSequence != tally.frames)
            throw std::runtime_error(std::string(kLogs[channel]) + " holds frames twice or out of order");
        lost += double(traffic[channel].sent()) - double(tally.frames);
    }
    // The independent judge reads the BLF file whole.
    const auto judged = testkit::runPythonCan({"dump", testkit::path(kLogs[0])}).count('\n');
    if (judged != qsizetype(testkit::tallyRecording(testkit::path(kLogs[0])).frames))
        throw std::runtime_error("python-can reads another number of frames from the BLF file");

    bench::report("analyser.term.sent", double(traffic[0].sent() + traffic[1].sent() + traffic[2].sent()), "frames");
    for (const QString file : {"Config.ini", kLogs[0], kLogs[1], kLogs[2]})
        QFile::remove(testkit::path(file));
    return lost;
}

} // namespace

void measureTermination()
{
    bench::measure("analyser.term.lost",
                   [] { bench::report("analyser.term.lost", lostFrames(), "frames", bench::atMost(0)); });
}
