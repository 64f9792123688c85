#include "tarvelon/shell/tests/analyser.h"
#include "testing/endtoend/odometer.h"
#include "testing/logkit/logkit.h"
#include "testing/logkit/slowdrive.h"
#include "testing/qtkit/freewindow.h"

#include "tarvelon/core/datahub.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/send/panels/basesendwidget.h"
#include "widgets/switchbutton.h"

#include <QFile>
#include <QSignalSpy>

#include <csignal>

using namespace testkit;

namespace {

class Closing : public Analyser
{
protected:
    void SetUp() override
    {
        start();
        openDevice();
    }

    void pressInSendPanel(int index, const char* button)
    {
        child<QMdiArea>(*window).setActiveSubWindow(subWindows().at(index));
        click(child<QPushButton>(child<BaseSendWidget>(channel(index)), button));
    }

    void startSending(int index)
    {
        channel(index).setBaseSendParam(
            {.Frames = 1, .Interval = 600000, .Times = 2, .ID = 0x7AB, .Len = 1, .Data = "00"});
        pressInSendPanel(index, "m_pPushButtonSend");
        ASSERT_TRUE(waitFor([&] { return channel(index).frameCounts().first == 1; }));
    }

    void stopSending(int index)
    {
        ASSERT_TRUE(waitFor([&] {
            pressInSendPanel(index, "m_pPushButtonStop");
            return !channel(index).isSending();
        }));
    }

    void startRecording(ChannelWidget& recorded, const QString& file, const QString& format = "CSV")
    {
        dialogs.chooseFile(path(file), format);
        click(child<SwitchButton>(recorded, "realTimeSaveSwitch"));
        ASSERT_TRUE(waitFor([&] { return QFile::exists(path(file)); }));
    }
};

TEST_F(Closing, IsRefusedWhileAChannelSendsAndTheRecordingsGoOn)
{
    startRecording(channel(0), "first.csv");
    choose(Command::Device);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Please stop real time preservation"});

    startSending(1);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Please stop sending data first"});
    EXPECT_TRUE(channel(0).isRealTimeSaving());
    EXPECT_NE(readFile("FilterDatas0.json"), "");
}

TEST_F(Closing, TheMainWindowCompletesEveryRecordingFirst)
{
    constexpr uint kFrameCount = 5000;
    choose(Command::Merge);
    ChannelWidget& merged = *testkit::freeWindow<ChannelWidget>();
    startRecording(merged, "merged.csv");
    choose(Command::Device);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Please stop real time preservation"});
    startRecording(channel(0), "first.csv");

    adapter->inject(0, std::vector(kFrameCount, sim::Frame::classic(0x123, {1})));
    // Once later frames have been taken up, these have reached both recorders.
    for (uint later = 1; later <= 3; ++later) {
        adapter->inject(0, sim::Frame::classic(0x456));
        ASSERT_TRUE(waitFor([&] {
            return channel(0).frameCounts().second == kFrameCount + later &&
                   DataHub::instance().mergeFeed.frames.size() == 0;
        }));
    }
    EXPECT_TRUE(endProgram());
    for (const char* file : {"first.csv", "merged.csv"})
        EXPECT_EQ(readFile(file).count("0x00000123"), int{kFrameCount}) << file;
    EXPECT_FALSE(isDeviceOpen() || adapter->isStarted(0));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
}

// The drive takes nothing until the test lets it: a close or an end that waited for the file would never return. A
// drive that breaks down then fails the file, which the main window tells, the channel window having gone.
TEST_F(Closing, TheDeviceClosesWhileAFileIsCompletedAndLosesNothing)
{
    constexpr uint kFrameCount = 5000;
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (const bool breaksDown : {false, true}) {
        if (breaksDown)
            openDevice();
        std::optional<SlowDrive> drive(std::in_place, path("slow.csv"), path("slow-drive.csv"), 0);
        startRecording(channel(0), "slow.csv");
        adapter->inject(0, std::vector(kFrameCount, sim::Frame::classic(0x123, {1})));
        ASSERT_TRUE(waitFor([&] { return channel(0).frameCounts().second == kFrameCount; }));
        click(child<SwitchButton>(channel(0), "realTimeSaveSwitch"));
        ASSERT_TRUE(waitFor([&] { return !channel(0).isRealTimeSaving(); }));
        closeDevice();
        EXPECT_FALSE(CompletingFiles::instance().isEmpty());
        EXPECT_EQ(label("statusText"), "Completing the recordings' files...");

        if (breaksDown) {
            drive->breakDown();
            EXPECT_TRUE(dialogs.waitForMessage("Unable to write to file!"));
            // Answered, the box has told the user, and the program's end does not name the file again.
            EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(), QStringList{});
            EXPECT_TRUE(waitFor([] { return CompletingFiles::instance().isEmpty(); }));
            EXPECT_TRUE(waitFor([&] { return label("statusText") == "Device not connected"; }));
            continue;
        }
        // The text follows the language, and the closed state's text follows it once the file is complete.
        choose(Command::Chinese);
        EXPECT_EQ(label("statusText"), "正在写完录制文件...");
        drive->setRate(1e9);
        ASSERT_TRUE(waitFor([&] { return drive->isDone(); }));
        EXPECT_TRUE(waitFor([&] { return label("statusText") == "设备未连接"; }));
        choose(Command::English);
        EXPECT_EQ(label("statusText"), "Device not connected");
        EXPECT_EQ(incompleteness(path("slow-drive.csv")), "");
        EXPECT_EQ(readFile("slow-drive.csv").count("0x00000123"), int{kFrameCount});
        EXPECT_EQ(dialogs.takeMessages(), QStringList{});
    }
    std::signal(SIGPIPE, previous);
}

// Every channel stops at the close at one moment, and the window answers and stays until the last file is complete.
TEST_F(Closing, TheEndStopsEveryChannelAtOnceAndWaitsForEveryFile)
{
    constexpr double kPerSecond = 2000;
    // Between two channels' stops at one moment lie a few frames in flight, far fewer than in a tenth of a second.
    constexpr auto kMostApart = std::uint64_t(kPerSecond / 10);
    // So many rows that the first channel's writer waits for its drive.
    constexpr uint kFrameCount = 5000;
    std::optional<SlowDrive> drive(std::in_place, path("slow.csv"), path("slow-drive.csv"), 0);
    startRecording(channel(0), "slow.csv");
    startRecording(channel(1), "second.asc", "ASC");
    // The same numbered frames at the same moments on both channels, until the end.
    sim::Stream traffic({.perSecond = kPerSecond}, odometerFrame, [this](std::span<const sim::Frame> frames) {
        for (const sim::Frame& frame : frames) {
            adapter->inject(0, frame);
            adapter->inject(1, frame);
        }
    });
    ASSERT_TRUE(waitFor([&] { return channel(0).frameCounts().second > kFrameCount; }));
    window->close();
    ASSERT_TRUE(waitFor([&] { return label("statusText") == "Completing the recordings' files..."; }));
    traffic.stop();
    EXPECT_FALSE(isDeviceOpen());
    EXPECT_TRUE(window->isVisible());
    // The second channel's recording ended with the first's, whose file has still to be written.
    ASSERT_TRUE(waitFor([] { return incompleteness(path("second.asc")).isEmpty(); }));
    EXPECT_EQ(drive->bytesRead(), 0u);
    EXPECT_FALSE(CompletingFiles::instance().isEmpty());

    drive->setRate(1e9);
    ASSERT_TRUE(waitFor([&] { return !window->isVisible(); }));
    EXPECT_TRUE(CompletingFiles::instance().isEmpty());
    ASSERT_TRUE(waitFor([&] { return drive->isDone(); }));
    EXPECT_EQ(incompleteness(path("slow-drive.csv")), "");
    const LogTally first = tallyRecording(path("slow-drive.csv"));
    const LogTally second = tallyRecording(path("second.asc"));
    for (const LogTally& tally : {first, second})
        EXPECT_EQ(tally.inSequence, tally.frames);
    EXPECT_LE(std::max(first.frames, second.frames) - std::min(first.frames, second.frames), kMostApart)
        << first.frames << " and " << second.frames << " frames";
}

// The user who opens the device again while the end waits for a file has gone back to work.
TEST_F(Closing, ADeviceOpenedWhileTheEndWaitsForAFileCancelsTheEnd)
{
    std::optional<SlowDrive> drive(std::in_place, path("slow.csv"), path("slow-drive.csv"), 0);
    startRecording(channel(0), "slow.csv");
    adapter->inject(0, std::vector(5000, sim::Frame::classic(0x123, {1})));
    ASSERT_TRUE(waitFor([&] { return channel(0).frameCounts().second == 5000; }));
    window->close();
    ASSERT_TRUE(waitFor([&] { return label("statusText") == "Completing the recordings' files..."; }));
    openDevice();

    // The main window hears of the last file before this does.
    const QSignalSpy completed(&CompletingFiles::instance(), &CompletingFiles::completed);
    drive->setRate(1e9);
    ASSERT_TRUE(waitFor([&] { return !completed.isEmpty(); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(isDeviceOpen());
    EXPECT_EQ(label("statusText"), "Device connected");
    EXPECT_TRUE(endProgram());
}

TEST_F(Closing, AfterARefusedRemovalNeedsNoAdapter)
{
    startSending(0);
    adapter->unplug();
    ASSERT_TRUE(dialogs.waitForMessage("Please stop sending data first"));
    EXPECT_TRUE(isDeviceOpen());
    choose(Command::English);
    EXPECT_EQ(label("statusText"), "Device not connected");

    stopSending(0);
    closeDevice();
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"Device disconnection", "Please stop sending data first"}));
}

} // namespace
