// The real analyser records channel 0 as ASC into a named pipe and channel 1 as BLF into a file, each at 100,000
// frames/s for 3 s. The pipe's reader goes away after 1 s: that recording must end as on a full drive, and the other
// must go on to a complete file.

#include "bench/analyser/pipelost.h"

#include "bench/analyser/recordings.h"
#include "bench/kit/benchkit.h"
#include "testing/endtoend/odometer.h"
#include "testing/endtoend/suite.h"
#include "testing/logkit/logkit.h"
#include "testing/logkit/slowdrive.h"
#include "testing/simulator/simulator.h"

#include <QFile>

#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr double kRatePerChannel = 100'000;
constexpr std::uint64_t kFramesPerChannel = 300'000; // 3 s
constexpr auto kReaderLives = 1s;
constexpr double kReaderSpeed = 1e12; // bytes a second: it keeps up
constexpr int kPipeChannel = 0;
constexpr int kFileChannel = 1;

/// Started as its user starts it: a broken pipe ends it unless it sees to that itself.
std::unique_ptr<testkit::Tarvel> startAnalyser()
{
    qputenv("LD_PRELOAD", USER_SIGNALS_LIBRARY);
    auto tarvel = std::make_unique<testkit::Tarvel>();
    qunsetenv("LD_PRELOAD");
    return tarvel;
}

/// Runs a step of the user's, and says what the analyser failed to do when the step fails.
template <typename Step>
void expect(const char* failure, Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(failure) + ": " + error.what());
    }
}

double lostFrames()
{
    const QString pipe = testkit::path("lost.asc");
    const QString drained = testkit::path("lost-read.asc");
    const QString log = testkit::path("kept.blf");
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = 2});
    testkit::writeFile("Config.ini", testkit::kUsbConfig);
    // Before the analyser, so that the analyser, whose end closes the pipe, goes first.
    testkit::SlowDrive reader(pipe, drained, kReaderSpeed);
    const std::unique_ptr<testkit::Tarvel> analyser = startAnalyser();
    testkit::Tarvel& tarvel = *analyser;
    tarvel.openDevice();
    tarvel.click(testkit::Tarvel::channel(kPipeChannel) + "/realTimeSaveSwitch");
    tarvel.chooseFile(pipe);
    tarvel.click("QMessageBox/Yes"); // to replace what is there
    if (!testkit::eventually([&] { return timesOpened(pipe, tarvel.processId()) > 0; }))
        throw std::runtime_error("the pipe's recording did not begin");
    tarvel.startRecording(kFileChannel, log);

    const sim::Pace pace{.perSecond = kRatePerChannel, .count = kFramesPerChannel};
    sim::Stream piped = adapter.stream(kPipeChannel, pace, testkit::odometerFrame);
    sim::Stream kept = adapter.stream(kFileChannel, pace, testkit::odometerFrame);
    std::this_thread::sleep_for(kReaderLives);
    if (reader.bytesRead() == 0)
        throw std::runtime_error("nothing came through the pipe");
    reader.breakDown();
    piped.wait();
    kept.wait();

    expect("the pipe's recording was not told as failed", [&] { tarvel.waitForMessage("Unable to write to file!"); });
    // With its switch off, a click asks for the file of a new recording, which the user cancels.
    expect("the pipe's switch did not go off", [&] {
        tarvel.click(testkit::Tarvel::channel(kPipeChannel) + "/realTimeSaveSwitch");
        tarvel.waitUntilUsable("QFileDialog/fileNameEdit");
        tarvel.close("QFileDialog");
        tarvel.waitUntilGone("QFileDialog");
    });
    expect("the other channel did not go on", [&] { tarvel.waitForFrame(kFileChannel, kept.sent() - 1); });
    expect("the analyser did not end as it should", [&] { tarvel.exit(); });

    if (const QString fault = testkit::incompleteness(log); !fault.isEmpty())
        throw std::runtime_error("the BLF file is not complete: " + fault.toStdString());
    const testkit::LogTally tally = testkit::tallyRecording(log);
    if (tally.inSequence != tally.frames)
        throw std::runtime_error("the BLF file holds frames twice or out of order");
    if (const QStringList messages = tarvel.takeMessages(); !messages.isEmpty())
        throw std::runtime_error("the analyser also said: " + messages.join(" | ").toStdString());

    bench::report("analyser.pipe.sent", double(kept.sent()), "frames");
    for (const QString& file : {testkit::path("Config.ini"), pipe, drained, log})
        QFile::remove(file);
    return double(kept.sent()) - double(tally.frames);
}

} // namespace

void measurePipeLost()
{
    bench::measure("analyser.pipe.lost",
                   [] { bench::report("analyser.pipe.lost", lostFrames(), "frames", bench::atMost(0)); });
}
