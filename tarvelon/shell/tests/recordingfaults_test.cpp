// Recordings of the real analyser whose file fails while others go on.

#include "tarvelon/shell/tests/shippedanalyser.h"
#include "testing/endtoend/odometer.h"
#include "testing/logkit/logkit.h"
#include "testing/logkit/slowdrive.h"
#include "testing/simulator/simulator.h"

#include <QFileInfo>
#include <QProcess>

#include <fstream>

using namespace testkit;

namespace {

/// Whether the process runs that program, and leaves SIGPIPE ignored.
bool ignoresBrokenPipes(qint64 process, const QString& program)
{
    const std::string proc = "/proc/" + std::to_string(process);
    if (QFileInfo(QString::fromStdString(proc + "/exe")).symLinkTarget() != program)
        return false;
    std::ifstream status(proc + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigIgn:"))
            return (std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16) >> (SIGPIPE - 1) & 1) != 0;
    }
    return false;
}

class RecordingFaults : public testing::Test
{
protected:
    void SetUp() override
    {
        writeFile("Config.ini", kUsbConfig);
        tarvel.emplace();
        tarvel->openDevice();
    }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus};
    std::optional<Tarvel> tarvel;
};

// Qt ignores SIGPIPE once a program writes to a socket, as the remote control does in every program that these tests
// work: without it, and with the signal at its default, as a shell starts it, the analyser ignores it from its start.
TEST(BrokenPipes, LeaveTheAnalyserRunningFromItsStart)
{
    // Nor does it look for updates, which could write to a socket.
    writeFile("Config.ini", kUsbConfig + "[Update]\nValue=0\n");
    installProgram("Tarvel");
    QProcess tarvel;
    tarvel.start("env", {"-u", "QT_QPA_GENERIC_PLUGINS", "--default-signal=PIPE", path("Tarvel")});
    ASSERT_TRUE(tarvel.waitForStarted());
    EXPECT_TRUE(eventually([&] { return ignoresBrokenPipes(tarvel.processId(), path("Tarvel")); }));
    tarvel.kill();
    tarvel.waitForFinished();
}

// Another program reads the first channel's log through a named pipe, and ends: that write fails as on a full drive.
TEST_F(RecordingFaults, APipeWhoseReaderGoesAwayEndsThatRecordingAlone)
{
    constexpr std::uint64_t kFrames = 30'000;
    SlowDrive reader(path("pipe.asc"), path("read.asc"), 1e9);
    recordIntoPipe(*tarvel, 0, path("pipe.asc"));
    tarvel->startRecording(1, path("second.blf"));
    std::vector<sim::Stream> traffic;
    for (int channel : {0, 1})
        traffic.push_back(adapter.stream(channel, {.perSecond = 10'000, .count = kFrames}, odometerFrame));
    ASSERT_TRUE(eventually([&] { return reader.bytesRead() > 0; }));
    reader.breakDown();
    tarvel->waitForMessage("Unable to write to file!");
    for (sim::Stream& stream : traffic)
        stream.wait();
    tarvel->waitForFrame(1, kFrames - 1);
    tarvel->stopRecording(1);
    // The failed recording's switch is off: the next click records anew.
    tarvel->startRecording(0, path("again.asc"));
    tarvel->stopRecording(0);
    tarvel->exit();

    EXPECT_EQ(incompleteness(path("second.blf")), "");
    const LogTally tally = tallyRecording(path("second.blf"));
    EXPECT_EQ(tally.frames, kFrames);
    EXPECT_EQ(tally.inSequence, kFrames);
    EXPECT_EQ(incompleteness(path("again.asc")), "");
}

} // namespace
