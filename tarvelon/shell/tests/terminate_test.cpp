// A terminate signal ends the real analyser as a log-out does.

#include "tarvelon/shell/tests/shippedanalyser.h"
#include "testing/endtoend/odometer.h"
#include "testing/logkit/logkit.h"
#include "testing/logkit/slowdrive.h"
#include "testing/simulator/simulator.h"
#include "testing/slowfolder/slowfolder.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>
#include <cstring>
#include <iostream>
#include <sys/wait.h>

using namespace testkit;
using namespace std::chrono_literals;

namespace {

constexpr std::uint64_t kFramesPerChannel = 10'000;
/// After this, another signal is the user's insistence rather than the same request passed on.
constexpr auto kMoment = 500ms;
const std::array kLogs{"first.blf", "second.asc", "third.csv"};
const QString kMergedLog = "merged.asc";
const QString kSlowLog = "slow.csv";
const QString kSlowDriveFile = "slow-drive.csv";
constexpr std::uint8_t kResetCommand = 0x07;

class Terminating : public testing::Test
{
protected:
    void SetUp() override
    {
        writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=2\n");
        keepAnalyserErrors(analyserEnvironment());
        tarvel.emplace();
        tarvel->openDevice();
    }

    void TearDown() override { showAnalyserErrors(); }

    virtual QByteArray analyserEnvironment() const { return {}; }

    void terminate() const { ASSERT_EQ(::kill(static_cast<pid_t>(tarvel->processId()), SIGTERM), 0); }

    /// As at a log-out, the channel windows store their send settings as they go.
    static bool sendSettingsAreStored() { return readFile("Config.ini").contains("[BaseSend3]"); }

    /// Records so many frames into the drive that its writer soon waits for it.
    void recordBehind(int channel, const QString& drivePipe)
    {
        recordIntoPipe(*tarvel, channel, path(drivePipe));
        adapter.stream(channel, {.perSecond = 10'000, .count = kFramesPerChannel}, odometerFrame).wait();
        tarvel->waitForFrame(channel, kFramesPerChannel - 1);
    }

    /// Records into a named pipe that breaks down at the first frames, and returns once the file has failed: the
    /// analyser has let go of it. Its box stays unanswered, as long as the test does not look.
    void recordIntoABrokenPipe(int channel, const QString& pipe)
    {
        SlowDrive drive(path(pipe), path(pipe + ".drive"), 1e9);
        recordIntoPipe(*tarvel, channel, path(pipe));
        // The header has come through.
        ASSERT_TRUE(eventually([&] { return drive.bytesRead() > 0; }));
        drive.breakDown();
        adapter.stream(channel, {.perSecond = 10'000, .count = 100}, odometerFrame).wait();
        ASSERT_TRUE(eventually([&] { return !holdsOpen(path(pipe)); }));
    }

    /// Seen from outside, which answers no box.
    bool holdsOpen(const QString& file) const
    {
        return holdsOpenWhere([&](const QString& target) { return target == file; });
    }
    /// Holds a file open in this folder, named or not.
    bool opensIn(const QString& folder) const
    {
        return holdsOpenWhere([&](const QString& target) { return target.startsWith(folder); });
    }
    bool holdsOpenWhere(const std::function<bool(const QString&)>& isWanted) const
    {
        return std::ranges::any_of(openFiles(tarvel->processId()), isWanted);
    }

    /// How the analyser ended, "" for success. Its end is awaited from outside first: a look would answer its boxes.
    std::string endOfAnalyser()
    {
        const auto id = static_cast<pid_t>(tarvel->processId());
        EXPECT_TRUE(eventually(
            [id] {
                siginfo_t info{};
                return waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                       info.si_pid == id;
            },
            2 * kPatience));
        try {
            tarvel->waitForCleanExit();
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    /// The files that the analyser's error output names as incomplete.
    static QStringList incompleteFiles()
    {
        QStringList files;
        for (const QByteArray& line : readFile(kAnalyserErrors).split('\n')) {
            if (line.startsWith(kIncomplete))
                files << QFile::decodeName(line.mid(int(std::strlen(kIncomplete))));
        }
        return files;
    }

    static constexpr const char* kIncomplete = "Tarvel: could not write the file ";

    /// Until the end waits for the recordings' files.
    void terminateAndWaitForTheFiles()
    {
        terminate();
        tarvel->waitForText("statusText", "^Completing the recordings' files\\.\\.\\.$");
    }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus, {.channels = 4}};
    std::optional<Tarvel> tarvel;
};

TEST_F(Terminating, CompletesEveryRecordingWithEveryReceivedFrame)
{
    // These would keep the window from closing, and do not keep a signal from ending the program.
    tarvel->choose("Tarvelon/J1939 Analysis");
    tarvel->choose("Tarvelon/TriggerSetting");
    tarvel->waitUntilUsable("J1939view");
    tarvel->waitUntilUsable("TriggerSettingDialog");
    // It takes the frames of every channel ten times a second.
    tarvel->choose("Tarvelon/Merge");
    tarvel->click("Merge Window/realTimeSaveSwitch");
    tarvel->chooseFile(path(kMergedLog));
    ASSERT_TRUE(eventually([] { return QFile::exists(path(kMergedLog)); }));
    std::vector<sim::Stream> traffic;
    for (int channel = 0; channel < int(kLogs.size()); ++channel) {
        tarvel->startRecording(channel, path(kLogs[channel]));
        traffic.push_back(adapter.stream(channel, {.perSecond = 10'000, .count = kFramesPerChannel}, odometerFrame));
    }
    for (int channel = 0; channel < int(kLogs.size()); ++channel) {
        traffic[channel].wait();
        tarvel->waitForFrame(channel, kFramesPerChannel - 1);
    }
    terminate();
    tarvel->waitForCleanExit();

    for (const char* log : kLogs) {
        SCOPED_TRACE(log);
        EXPECT_EQ(incompleteness(path(log)), "");
        const LogTally tally = tallyRecording(path(log));
        EXPECT_EQ(tally.frames, kFramesPerChannel);
        EXPECT_EQ(tally.inSequence, kFramesPerChannel);
    }
    EXPECT_EQ(incompleteness(path(kMergedLog)), "");
    EXPECT_EQ(tallyRecording(path(kMergedLog)).frames, kLogs.size() * kFramesPerChannel);
    EXPECT_EQ(runPythonCan({"dump", path(kLogs[0])}).count('\n'), int{kFramesPerChannel});
    EXPECT_TRUE(sendSettingsAreStored());
}

TEST_F(Terminating, EndsCleanlyFromADialog)
{
    tarvel->click(Tarvel::channel(0) + "/realTimeSaveSwitch");
    tarvel->waitUntilUsable("QFileDialog");
    terminate();
    tarvel->waitForCleanExit();
    EXPECT_TRUE(sendSettingsAreStored());
}

TEST_F(Terminating, ASecondSignalAMomentLaterEndsItAtOnce)
{
    tarvel->startRecording(0, path(kLogs[1]));
    // Then every channel's reset at the end costs the driver's time-out.
    adapter.silence();
    terminate();
    // The end has come to the adapter.
    ASSERT_TRUE(eventually([] { return incompleteness(path(kLogs[1])).isEmpty(); }));
    std::this_thread::sleep_for(kMoment);
    terminate();
    try {
        tarvel->waitForCleanExit();
        ADD_FAILURE() << "The analyser completed its end.";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("died of signal 15"));
    }
}

// What closing the windows stores or clears, as at a log-out: the main window's language and channel filter files, and
// the settings of the tool windows that are open.
TEST_F(Terminating, StoresWhatClosingTheWindowsStores)
{
    writeFile("FilterDatas0.json", R"({"FilterDatas": []})");
    writeFile("Config.ini", readFile("Config.ini").replace("[Language]\nValue=1\n", ""));
    tarvel->choose("Tarvelon/TriggerSetting");
    tarvel->choose("Tarvelon/J1939 Transmit");
    tarvel->waitUntilUsable("TriggerSettingDialog");
    tarvel->type("J1939transmit/lineEdit_5", "25");
    terminate();
    tarvel->waitForCleanExit();

    EXPECT_EQ(readFile("FilterDatas0.json"), "");
    EXPECT_TRUE(readFile("Config.ini").contains("[Language]\nValue=1\n"));
    EXPECT_TRUE(QFile::exists(path("config_Trigger.ini")));
    EXPECT_EQ(QSettings(path("config_j1939.ini"), QSettings::IniFormat).value("LastConfig/time").toString(), "25");
    EXPECT_TRUE(sendSettingsAreStored());
}

// The window's end has completed the recordings and closes a silent adapter in the background when the signal comes:
// the program waits for that close, and leaves the adapter closed.
TEST_F(Terminating, DuringTheEndOfItsWindowLetsTheAdapterClose)
{
    tarvel->startRecording(0, path(kLogs[1]));
    adapter.silence();
    tarvel->close("Tarvelon");
    ASSERT_TRUE(eventually([] { return incompleteness(path(kLogs[1])).isEmpty(); }));
    ASSERT_TRUE(adapter.isOpen());
    terminate();
    tarvel->waitForCleanExit();
    EXPECT_EQ(adapter.commands(kResetCommand).size(), 4u);
    EXPECT_FALSE(adapter.isOpen());
    EXPECT_TRUE(sendSettingsAreStored());
}

// No window waits for the user to hear of a file that the end could not complete: the error output tells it.
TEST_F(Terminating, TellsAFileThatTheEndCouldNotCompleteAndFails)
{
    SlowDrive drive(path(kSlowLog), path(kSlowDriveFile), 0);
    recordBehind(0, kSlowLog);
    terminateAndWaitForTheFiles();
    drive.breakDown();
    EXPECT_THAT(endOfAnalyser(), testing::HasSubstr("ended with code 1"));
    EXPECT_EQ(incompleteFiles(), QStringList{path(kSlowLog)});
    EXPECT_FALSE(readFile(kAnalyserErrors).contains("Sanitizer"));
}

// A box that still stands when the signal comes has told nobody; one that the user has answered is not told again.
TEST_F(Terminating, TellsEveryFailedFileWhoseBoxNobodyAnswered)
{
    // A stopped recording's file that fails, told and answered.
    {
        SlowDrive drive(path("answered.csv"), path("answered-drive.csv"), 0);
        recordBehind(0, "answered.csv");
        tarvel->click(Tarvel::channel(0) + "/realTimeSaveSwitch");
        tarvel->waitForText(Tarvel::channel(0) + "/realTimeSaveLabel", "Completing file");
        drive.breakDown();
        tarvel->waitForMessage("Unable to write to file!");
        tarvel->waitForText(Tarvel::channel(0) + "/realTimeSaveLabel", "Real time save");
    }
    // A running one that fails while the window stands, which is not looked at again.
    recordIntoABrokenPipe(1, "unanswered.csv");
    terminate();
    EXPECT_THAT(endOfAnalyser(), testing::HasSubstr("ended with code 1"));
    EXPECT_EQ(incompleteFiles(), QStringList{path("unanswered.csv")});
}

// Back at work while the end waits, the user records onto a file that cannot be written; its box stands until the end.
TEST_F(Terminating, TellsARecordingBegunWhileItWaitedThatFailed)
{
    const QString late = "/proc/late.csv";
    SlowDrive first(path(kSlowLog), path(kSlowDriveFile), 0);
    recordBehind(0, kSlowLog);
    terminateAndWaitForTheFiles();
    tarvel->click(Tarvel::channel(1) + "/realTimeSaveSwitch");
    tarvel->chooseFile(late);
    first.setRate(1e9);
    EXPECT_THAT(endOfAnalyser(), testing::HasSubstr("ended with code 1"));
    EXPECT_EQ(incompleteFiles(), QStringList{late});
    EXPECT_EQ(incompleteness(path(kSlowDriveFile)), "");
}

// Back at work while the end waits, the user closes and opens the device and records again. That recording ends with
// the end, which waits for its file too, and the program answers until it is complete.
TEST_F(Terminating, WaitsForARecordingBegunWhileItWaited)
{
    SlowDrive first(path(kSlowLog), path(kSlowDriveFile), 0);
    recordBehind(0, kSlowLog);
    terminateAndWaitForTheFiles();
    tarvel->closeDevice();
    tarvel->openDevice();
    SlowDrive second(path("late.csv"), path("late-drive.csv"), 0);
    recordBehind(1, "late.csv");

    first.setRate(1e9);
    tarvel->waitUntilGone("Tarvelon");
    EXPECT_FALSE(second.isDone());
    second.setRate(1e9);
    tarvel->waitForCleanExit();
    for (const QString& file : {kSlowDriveFile, QString("late-drive.csv")}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(incompleteness(path(file)), "");
        EXPECT_EQ(tallyRecording(path(file)).inSequence, kFramesPerChannel);
    }
}

// The end has stopped every channel when the user records again meanwhile: the end waits for that file too.
TEST_F(Terminating, WaitsForARecordingBegunOnAChannelThatTheEndHadStopped)
{
    SlowDrive first(path(kSlowLog), path(kSlowDriveFile), 0);
    recordBehind(0, kSlowLog);
    terminateAndWaitForTheFiles();
    tarvel->startRecording(1, path("late.asc"));
    first.setRate(1e9);
    tarvel->waitForCleanExit();
    EXPECT_EQ(incompleteness(path(kSlowDriveFile)), "");
    EXPECT_EQ(incompleteness(path("late.asc")), "");
}

/// The drive of the folder "slow" takes nothing until the test lets it go.
class TerminatingDuringASave : public Terminating
{
protected:
    QByteArray analyserEnvironment() const override { return slowFolder.environment(); }

    SlowFolder slowFolder{"slow"};
};

// The signal comes while a channel's display is saved onto a drive that takes nothing: every channel stops at once,
// the window answers while the save goes on, and the end waits for the save.
TEST_F(TerminatingDuringASave, StopsTheChannelsAtOnceAndWaitsForTheSaveAnswering)
{
    constexpr std::uint64_t kShown = 1000;
    const QString saved = path("slow/shown.asc");
    adapter.stream(0, {.perSecond = 10'000, .count = kShown}, odometerFrame).wait();
    tarvel->waitForFrame(0, kShown - 1);
    tarvel->startRecording(1, path(kLogs[1]));
    const sim::Stream traffic = adapter.stream(1, {.perSecond = 10'000}, odometerFrame);
    tarvel->choose(Tarvel::channel(0) + "/Save");
    tarvel->chooseFile(saved);
    tarvel->waitUntilUsable("WaitDialog");
    terminate();

    // The other channel's recording is complete, and the window answers, with the save still waiting for its drive.
    EXPECT_TRUE(eventually([] { return incompleteness(path(kLogs[1])).isEmpty(); }));
    tarvel->waitForText("WaitDialog/m_pLabelTip", "Please wait");
    tarvel->waitForText("statusText", "^Completing the saves\\.\\.\\.$");
    EXPECT_FALSE(QFile::exists(saved));

    slowFolder.letGo();
    tarvel->waitForCleanExit();
    EXPECT_EQ(incompleteness(saved), "");
    const LogTally tally = tallyRecording(saved);
    EXPECT_EQ(tally.frames, kShown);
    EXPECT_EQ(tally.inSequence, kShown);
    EXPECT_EQ(incompleteness(path(kLogs[1])), "");
    EXPECT_TRUE(sendSettingsAreStored());
}

// A save that the end waits for fails on a full drive: nobody hears of it but the error output, and the end fails.
TEST_F(TerminatingDuringASave, NamesASaveThatFailsAtTheEndAndFails)
{
    const QString saved = path("slow/shown.asc");
    adapter.stream(0, {.perSecond = 10'000, .count = 1000}, odometerFrame).wait();
    tarvel->waitForFrame(0, 999);
    tarvel->choose(Tarvel::channel(0) + "/Save");
    tarvel->chooseFile(saved);
    tarvel->waitUntilUsable("WaitDialog");
    terminate();
    tarvel->waitForText("statusText", "^Completing the saves\\.\\.\\.$");

    slowFolder.breakDown();
    EXPECT_THAT(endOfAnalyser(), testing::HasSubstr("ended with code 1"));
    EXPECT_EQ(incompleteFiles(), QStringList{saved});
    EXPECT_FALSE(QFile::exists(saved));
}

// The same while the DBC view exports its rows onto that drive: the view goes with the channels, and the export goes
// on alone, the end waiting for it.
TEST_F(TerminatingDuringASave, StopsTheChannelsAtOnceAndWaitsForAnExportAnswering)
{
    constexpr std::uint64_t kShown = 100;
    const QString exported = path("slow/rows.csv");
    tarvel->openDbcView(0);
    adapter.stream(0, {.perSecond = 10'000, .count = kShown}, odometerFrame).wait();
    tarvel->waitForOdometer(kShown - 1);
    tarvel->startRecording(1, path(kLogs[1]));
    const sim::Stream traffic = adapter.stream(1, {.perSecond = 10'000}, odometerFrame);
    tarvel->click("DBCWidget/m_pToolButtonExport");
    tarvel->chooseFile(exported);
    // It writes beside its file, unnamed until it is in place, and waits for the drive.
    ASSERT_TRUE(eventually([&] { return opensIn(path("slow/")); }));
    terminate();

    EXPECT_TRUE(eventually([] { return incompleteness(path(kLogs[1])).isEmpty(); }));
    tarvel->waitForText("statusText", "^Completing the saves\\.\\.\\.$");
    EXPECT_FALSE(QFile::exists(exported));

    slowFolder.letGo();
    tarvel->waitForCleanExit();
    EXPECT_TRUE(readFile(exported).contains("Odometer"));
    EXPECT_EQ(incompleteness(path(kLogs[1])), "");
}

/// "Config.ini" settles on its drive only when the test lets it, once the analyser has opened the device.
class EndingWhileTheSettingsSettle : public Terminating
{
protected:
    QByteArray analyserEnvironment() const override { return settings.environment(); }

    /// Ends the analyser while channel 0 records its traffic into a BLF file, and the settings take long to settle:
    /// no frame comes into the file once the end waits for the drive, and the settings are stored all the same.
    void expectTheChannelsToStopFirst(const std::function<void()>& end)
    {
        const QString log = path(kLogs[0]);
        tarvel->startRecording(0, log);
        const sim::Stream traffic = adapter.stream(0, {.perSecond = 10'000}, odometerFrame);
        tarvel->waitForFrame(0, 1000);
        settings.stall();
        end();
        const std::uint64_t sentAtTheEnd = traffic.sent();
        ASSERT_TRUE(eventually([&] { return settings.hasWaited(); }));
        const std::uint64_t sentAtTheWait = traffic.sent();
        // Half a second of traffic that a running channel would record.
        ASSERT_TRUE(eventually([&] { return traffic.sent() > sentAtTheWait + 5000; }));
        EXPECT_TRUE(eventually([&] { return incompleteness(log).isEmpty(); }));
        const LogTally tally = tallyRecording(log);
        EXPECT_LE(tally.frames, sentAtTheWait);
        EXPECT_EQ(tally.inSequence, tally.frames);
        std::cout << "Frames recorded after the end began: " << std::int64_t(tally.frames - sentAtTheEnd) << '\n';

        settings.letGo();
        tarvel->waitForCleanExit();
        EXPECT_EQ(tallyRecording(log).frames, tally.frames);
        EXPECT_TRUE(readFile("Config.ini").contains("[Language]\nValue=1\n"));
        EXPECT_TRUE(sendSettingsAreStored());
    }

    SlowSyncs settings{"Config.ini"};
};

TEST_F(EndingWhileTheSettingsSettle, ASignalStopsEveryChannelBeforeItStoresTheSettings)
{
    expectTheChannelsToStopFirst([this] { terminate(); });
}

TEST_F(EndingWhileTheSettingsSettle, ClosingTheWindowStopsEveryChannelBeforeItStoresTheSettings)
{
    expectTheChannelsToStopFirst([this] { tarvel->close("Tarvelon"); });
}

} // namespace
