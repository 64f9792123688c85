#include "tarvelon/channel/pipeline/channelpipeline.h"
#include "tarvelon/channel/saving/waitdialog.h"
#include "tarvelon/channel/tests/channelfixture.h"
#include "tarvelon/logs/recorder.h"
#include "testing/logkit/logkit.h"
#include "testing/logkit/slowdrive.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <csignal>

namespace {

using sim::Frame;

class SavingTest : public ChannelWindowTest
{
protected:
    SwitchButton& recordSwitch() { return testkit::child<SwitchButton>(*window, "realTimeSaveSwitch"); }

    /// Presses Save and gives the message that ends it.
    QString save(const QString& name = {}, const QString& filter = {})
    {
        if (!name.isEmpty())
            dialogs.chooseFile(testkit::path(name), filter);
        choose("Save");
        EXPECT_TRUE(testkit::waitFor([this] { return !dialogs.messages().isEmpty(); }));
        EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
        return dialogs.takeMessages().join('|');
    }

    void startRecording(const QString& name, ChannelWidget* in = nullptr)
    {
        dialogs.chooseFile(testkit::path(name));
        testkit::click(in ? testkit::child<SwitchButton>(*in, "realTimeSaveSwitch") : recordSwitch());
        ASSERT_TRUE(testkit::waitFor([&] { return QFile::exists(name); }));
    }

    /// Records into a drive that takes nothing, and stops: its file is still being completed.
    void stopBehindTheDrive(const QString& name)
    {
        startRecording(name);
        receive(std::vector(20'000, three[0]));
        testkit::click(recordSwitch());
        ASSERT_TRUE(testkit::waitFor([this] { return !window->isRealTimeSaving() && window->isCompletingFile(); }));
    }

    void stopRecording()
    {
        testkit::click(recordSwitch());
        ASSERT_TRUE(testkit::waitFor([this] { return !window->isRealTimeSaving() && !window->isCompletingFile(); }));
    }

    static std::vector<std::uint32_t> identifiers(const QString& name)
    {
        std::vector<std::uint32_t> ids;
        for (const LogEntry& entry : testkit::readLog(name))
            ids.push_back(entry.frame.id());
        return ids;
    }

    /// Chooses a file after more frames came than a recording keeps while it waits for one, twice: the second time
    /// right after a recording whose writer took every frame.
    void recordLateTwice(ChannelWidget& recording)
    {
        struct Round {
            std::uint32_t gaveWay;
            QString notice;
        };
        const std::vector<Round> rounds{
            {1234, "The first 1234 frames received while you chose the file were not recorded"},
            {1, "The first frame received while you chose the file was not recorded"}};
        std::vector<Frame> arriving;
        for (std::uint32_t n = 0; n < Recorder::kWaitingLimit + rounds[0].gaveWay; ++n)
            arriving.push_back(Frame::classic(n));
        const FrameQueue& queue = testkit::child<ChannelPipeline>(recording).saveFeed.frames;
        SwitchButton& recordingSwitch = testkit::child<SwitchButton>(recording, "realTimeSaveSwitch");
        int round = 0;
        for (const auto& [gaveWay, notice] : rounds) {
            const std::vector waiting(arriving.begin(), arriving.begin() + Recorder::kWaitingLimit + gaveWay);
            const std::string name = QString("late%1.csv").arg(++round).toStdString();
            dialogs.onNext<QFileDialog>([&](QFileDialog& dialog) {
                receive(waiting);
                // The merge window takes its frames ten times a second.
                EXPECT_TRUE(testkit::waitFor([&] {
                    return hub.mergeFeed.frames.size() == 0 &&
                           queue.size() == static_cast<int>(Recorder::kWaitingLimit);
                })) << name;
                testkit::child<QLineEdit>(dialog, "fileNameEdit").setText(testkit::path(name.c_str()));
                static_cast<QDialog&>(dialog).accept();
            });
            testkit::click(recordingSwitch);
            ASSERT_TRUE(dialogs.waitForMessage(notice)) << name;
            receive(three);
            testkit::click(recordingSwitch);
            ASSERT_TRUE(
                testkit::waitFor([&] { return !recording.isRealTimeSaving() && !recording.isCompletingFile(); }));

            const std::vector<std::uint32_t> ids = identifiers(name.c_str());
            ASSERT_EQ(ids.size(), Recorder::kWaitingLimit + three.size()) << name;
            for (std::uint32_t n = 0; n < Recorder::kWaitingLimit; ++n)
                ASSERT_EQ(ids[n], gaveWay + n) << name << " frame " << n;
            EXPECT_TRUE(std::equal(threeIds.begin(), threeIds.end(), ids.end() - 3)) << name;
            EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
            EXPECT_EQ(dialogs.takeMessages().size(), 1);
        }
    }

    const std::vector<Frame> three{Frame::classic(0x123, {0x11, 0x22}).stampedAt(1'000'000),
                                   Frame::fdBrs(0x18FF0001, sim::Bytes(12, 0xAA)).stampedAt(1'002'000),
                                   Frame::classic(0x123, {0x33}).stampedAt(1'010'000)};
    const std::vector<std::uint32_t> threeIds{0x123, 0x18FF0001, 0x123};
};

TEST_F(SavingTest, SavesTheScrollingDisplayInEveryFormat)
{
    receive(three);
    choose("Relative time");
    for (const QString format : {"BLF", "CSV", "ASC"}) {
        EXPECT_EQ(save("shown", format), "Successfully saved");
        EXPECT_EQ(identifiers("shown." + format), threeIds);
    }
    EXPECT_TRUE(testkit::readFile("shown.CSV").contains("\n0,f4240, ,0x00000123,0,0,0,2,11 22 \n"));
    EXPECT_TRUE(testkit::readFile("shown.ASC").contains("\n0.000000\t2\t123\tRx\td\t2\t11 22 \n"));
}

TEST_F(SavingTest, SavesTheClassifiedDisplay)
{
    receive(three);
    choose("Classi display");
    EXPECT_EQ(save(), "Data is empty");
    receive(three);
    EXPECT_EQ(save("table"), "Successfully saved");
    const QByteArrayList rows = testkit::readFile("table.CSV").split('\n');
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[1].endsWith(",0x00000123,0,0,0,1,33 ,2,10")) << rows[1].constData();
}

TEST_F(SavingTest, SaysWhyNothingWasSaved)
{
    EXPECT_EQ(save(), "Data is empty");
    receive(three);
    EXPECT_EQ(save("/proc/shown.csv"), "Unable to write to file!");
    pipeline().state.sending = true;
    EXPECT_EQ(save(), "Sending data");
    window->stopAllThreads();
    pipeline().state.receiving = true;
    EXPECT_EQ(save(), "Receiving data");
}

TEST_F(SavingTest, TheWaitDialogClosesOnlyWhenTheFileIsWritten)
{
    WaitDialog dialog(Recorder::holdForSave("shown.blf"), {});
    dialog.setFrames(testkit::mixedFrames(5000));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    ASSERT_TRUE(dialog.isVisible());
    dialog.startSave();
    ASSERT_TRUE(testkit::waitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(testkit::readLog("shown.blf").size(), 5000u);
    EXPECT_EQ(dialog.status(), SaveStatus::Saved);
}

TEST_F(SavingTest, RecordsWhileTheSwitchIsOn)
{
    for (const char* name : {"run.blf", "run.Csv", "run.ASC"}) {
        receive({Frame::classic(0x1)});
        startRecording(name);
        EXPECT_TRUE(window->isRealTimeSaving());
        receive(three);
        receive({Frame::status({0, 0, 0, 8, 0, 0, 0, 0x43}).stampedAt(77)});
        stopRecording();
        receive({Frame::classic(0x2)});
        EXPECT_EQ(identifiers(name), threeIds) << name;
    }
    EXPECT_TRUE(testkit::readFile("run.Csv").endsWith(
        "\n2,77,,,,,,,REC:0 TEC:8;LEC:Response error;EP:Negative error;EW:Error warning;BO:On line\n"));
    EXPECT_EQ(dialogs.messages(), QStringList());
}

// The drive takes nothing until the test lets it, so a switch that waited for the file would never return.
TEST_F(SavingTest, SwitchedOffItCompletesAFileThatIsBehindWhileTheWindowAnswers)
{
    constexpr std::uint32_t kFrames = 20'000;
    std::optional<testkit::SlowDrive> drive(std::in_place, testkit::path("slow.asc"), testkit::path("slow-drive.asc"),
                                            0);
    const auto label = [this] { return testkit::child<QLabel>(*window, "realTimeSaveLabel").text(); };
    startRecording("slow.asc");
    std::vector<Frame> numbered;
    for (std::uint32_t n = 0; n < kFrames; ++n)
        numbered.push_back(Frame::classic(0x100, {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)}));
    receive(numbered);
    testkit::click(recordSwitch());
    ASSERT_TRUE(testkit::waitFor([this] { return !window->isRealTimeSaving(); }));
    EXPECT_TRUE(window->isCompletingFile());
    EXPECT_EQ(label(), " Completing file... ");

    // A recording meanwhile, and frames between the two, stay apart from it.
    receive({Frame::classic(0x1)});
    startRecording("next.asc");
    receive(three);
    testkit::click(recordSwitch());
    ASSERT_TRUE(testkit::waitFor([this] { return !window->isRealTimeSaving(); }));
    receive({Frame::classic(0x2)});
    // Its trailer ends it.
    ASSERT_TRUE(testkit::waitFor([] { return testkit::incompleteness("next.asc").isEmpty(); }));
    EXPECT_EQ(identifiers("next.asc"), threeIds);
    EXPECT_TRUE(window->isCompletingFile());
    EXPECT_FALSE(recordSwitch().isChecked());

    drive->setRate(1e9);
    // What the window tells and what its label shows change together, however late the window hears of the end.
    CompletingFiles::instance().wait();
    EXPECT_EQ(window->isCompletingFile(), label() == " Completing file... ");
    ASSERT_TRUE(testkit::waitFor([this] { return !window->isCompletingFile(); }));
    EXPECT_EQ(label(), " Real time save ");
    ASSERT_TRUE(testkit::waitFor([&] { return drive->isDone(); }));
    EXPECT_EQ(testkit::incompleteness("slow-drive.asc"), "");
    const std::vector<LogEntry> entries = testkit::readLog("slow-drive.asc");
    ASSERT_EQ(entries.size(), kFrames);
    for (std::uint32_t n = 0; n < kFrames; ++n)
        ASSERT_EQ(entries[n].frame.data[0] | entries[n].frame.data[1] << 8, static_cast<int>(n & 0xFFFF)) << n;
    EXPECT_EQ(dialogs.messages(), QStringList());
}

TEST_F(SavingTest, PausingTheDisplayDoesNotPauseTheRecording)
{
    constexpr std::uint64_t kFrames = 20'000;
    constexpr std::uint64_t kToggleEvery = 1'500;
    constexpr std::uint32_t kLastId = 0x7FF;
    startRecording("paused.blf");
    const auto numbered = [](std::uint64_t n) {
        return Frame::classic(0x100, {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)});
    };
    sim::Stream traffic = adapter.stream(kChannel, {.perSecond = 20'000, .count = kFrames}, numbered);
    for (std::uint64_t mark = kToggleEvery; mark < kFrames; mark += kToggleEvery) {
        ASSERT_TRUE(testkit::waitFor([&] { return traffic.sent() >= mark; }));
        testkit::click(pauseSwitch());
    }
    traffic.wait();
    if (!pauseSwitch().isChecked())
        testkit::click(pauseSwitch());
    adapter.inject(kChannel, Frame::classic(kLastId));
    ASSERT_TRUE(testkit::waitFor([&] {
        const auto shown = pipeline().display.scrollFrames();
        return !shown.empty() && shown.back().id() == kLastId;
    }));
    EXPECT_LT(window->frameCounts().second, kFrames) << "the display was paused";
    stopRecording();

    const std::vector<LogEntry> entries = testkit::readLog("paused.blf");
    ASSERT_EQ(entries.size(), kFrames + 1);
    for (std::uint64_t n = 0; n < kFrames; ++n) {
        const Ovix_CANFD_Data& frame = entries[n].frame;
        ASSERT_EQ(frame.data[0] | frame.data[1] << 8, static_cast<int>(n & 0xFFFF)) << "frame " << n;
    }
    EXPECT_EQ(entries.back().frame.id(), kLastId);
}

TEST_F(SavingTest, ACancelledRecordingLeavesNothingForTheNext)
{
    dialogs.onNext<QFileDialog>([this](QFileDialog& dialog) {
        receive({Frame::classic(0x1)});
        dialog.reject();
    });
    testkit::click(recordSwitch());
    ASSERT_TRUE(testkit::waitFor([this] { return !recordSwitch().isChecked(); }));
    EXPECT_FALSE(window->isRealTimeSaving());

    choose("Relative time");
    startRecording("run.csv");
    receive(three);
    window.reset();
    CompletingFiles::instance().wait();
    EXPECT_EQ(identifiers("run.csv"), threeIds);
    EXPECT_TRUE(testkit::readFile("run.csv").contains("\n0,1000000,,0x00000123,"));
}

TEST_F(SavingTest, AFileChosenLateRecordsTheNewestFramesAndSaysHowManyGaveWay)
{
    recordLateTwice(*window);
}

TEST_F(SavingTest, AFileChosenLateInTheMergeWindowRecordsTheNewestFramesAndSaysHowManyGaveWay)
{
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    recordLateTwice(merged);
}

TEST_F(SavingTest, AFailedRecordingSwitchesOffWithAMessage)
{
    const testkit::FileSizeLimit fullDisk(20'000);
    startRecording("run.asc");
    receive(std::vector(1000, three[0]));
    ASSERT_TRUE(dialogs.waitForMessage("Unable to write to file!"));
    EXPECT_FALSE(recordSwitch().isChecked());
    EXPECT_FALSE(window->isRealTimeSaving());
}

// The other recording goes on untouched, and the user may choose another file.
TEST_F(SavingTest, AFileThatAnotherWindowRecordsIsRefusedAtTheChoice)
{
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    SwitchButton& mergedSwitch = testkit::child<SwitchButton>(merged, "realTimeSaveSwitch");
    startRecording("shared.csv");
    receive({three[0]});
    dialogs.chooseFile(testkit::path("shared.csv"));
    testkit::click(mergedSwitch);
    ASSERT_TRUE(dialogs.waitForMessage("This file is being recorded by another window. Please choose another file."));
    EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
    EXPECT_FALSE(mergedSwitch.isChecked());
    EXPECT_FALSE(merged.isRealTimeSaving());
    EXPECT_TRUE(window->isRealTimeSaving());

    startRecording("merged.csv", &merged);
    EXPECT_TRUE(merged.isRealTimeSaving());
    receive({three[1], three[2]});
    stopRecording();
    EXPECT_EQ(identifiers("shared.csv"), threeIds);
    merged.stopAllThreads();
    CompletingFiles::instance().wait();
    EXPECT_EQ(dialogs.messages(), QStringList());
}

// The file is the same whatever the name by which the other window reaches it, here a link to its folder.
TEST_F(SavingTest, AFileThatAnotherWindowRecordsIsRefusedByAnyOfItsNames)
{
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    SwitchButton& mergedSwitch = testkit::child<SwitchButton>(merged, "realTimeSaveSwitch");
    ASSERT_TRUE(QDir().mkpath("real"));
    ASSERT_TRUE(QFile::link("real", "link"));
    startRecording("real/alt.blf");
    receive({three[0]});
    dialogs.chooseFile(testkit::path("link/alt.blf"));
    testkit::click(mergedSwitch);
    ASSERT_TRUE(dialogs.waitForMessage("This file is being recorded by another window. Please choose another file."));
    EXPECT_FALSE(merged.isRealTimeSaving());

    receive({three[1], three[2]});
    stopRecording();
    EXPECT_EQ(identifiers("real/alt.blf"), threeIds);
    merged.stopAllThreads();
    CompletingFiles::instance().wait();
}

// A stopped recording is yet to create the later files of its CSV series: nobody agreed to replace them. When that
// recording is the window's own, the refusal speaks of no other window.
TEST_F(SavingTest, AFileThatItsOwnStoppedRecordingIsYetToCreateIsRefusedAtTheChoice)
{
    std::optional<testkit::SlowDrive> drive(std::in_place, testkit::path("slow.csv"), testkit::path("slow-drive.csv"),
                                            0);
    stopBehindTheDrive("slow.csv");
    dialogs.chooseFile(testkit::path("slow-1.csv"));
    testkit::click(recordSwitch());
    ASSERT_TRUE(dialogs.waitForMessage("This file is being recorded. Please choose another file."));
    EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
    EXPECT_FALSE(window->isRealTimeSaving());
    EXPECT_FALSE(QFile::exists("slow-1.csv"));

    drive->setRate(1e9);
    ASSERT_TRUE(testkit::waitFor([this] { return !window->isCompletingFile(); }));
    ASSERT_TRUE(testkit::waitFor([&] { return drive->isDone(); }));
    EXPECT_EQ(identifiers("slow-drive.csv").size(), 20'000u);
}

TEST_F(SavingTest, TheMergeWindowRecordsEachFramesChannel)
{
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    startRecording("all.asc", &merged);
    receive({three[0]});
    ASSERT_TRUE(testkit::waitFor([] { return !testkit::readLog("all.asc").empty(); }));
    merged.stopAllThreads();
    CompletingFiles::instance().wait();
    EXPECT_TRUE(
        testkit::readFile("all.asc").endsWith("\t2\t123\tRx\td\t2\t11 22 00 00 00 00 00 00\nEnd Triggerblock\n"));
}

// Pausing is for looking, in any window and by any trigger: the merge window's recording takes every frame of its
// channels, once and in order.
TEST_F(SavingTest, TheMergeWindowRecordsEveryFrameWhateverIsPaused)
{
    constexpr std::uint64_t kFrames = 20'000;
    constexpr std::uint64_t kToggleEvery = 1'500;
    constexpr std::uint32_t kFirstId = 0x100;
    constexpr std::uint32_t kLastId = 0x7FF;
    // Pauses once, at the first frame from `from` on that its window shows.
    struct OnePause : FrameTrigger {
        static std::uint32_t number(const Ovix_CANFD_Data& frame) { return frame.data[0] | frame.data[1] << 8; }
        explicit OnePause(std::uint32_t from) : from(from) {}
        bool isArmed() const override { return true; }
        bool react(const Ovix_CANFD_Data& frame) override
        {
            return frame.id() != kLastId && number(frame) >= from && !fired.exchange(true);
        }
        const std::uint32_t from;
        std::atomic<bool> fired = false;
    };
    // The windows bring frames until their end, after this test's own objects.
    static std::optional<OnePause> channelTrigger;
    static std::optional<OnePause> mergeTrigger;
    channelTrigger.emplace(10'000);
    mergeTrigger.emplace(5'000);

    ChannelWidget channel0(0);
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    pipeline().setTrigger(&*channelTrigger);
    testkit::child<ChannelPipeline>(merged).setTrigger(&*mergeTrigger);
    SwitchButton& mergedPause = testkit::child<SwitchButton>(merged, "pauseSwitch");
    startRecording("merged.blf", &merged);

    std::vector<sim::Stream> traffic;
    for (const int channel : {0, kChannel}) {
        traffic.push_back(adapter.stream(channel, {.perSecond = 20'000, .count = kFrames}, [channel](std::uint64_t n) {
            return Frame::classic(kFirstId + channel,
                                  {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)});
        }));
    }
    for (std::uint64_t mark = kToggleEvery; mark < kFrames; mark += kToggleEvery) {
        ASSERT_TRUE(testkit::waitFor([&] { return traffic[1].sent() >= mark; }));
        testkit::click(pauseSwitch());
        if (mark % (2 * kToggleEvery) == 0)
            testkit::click(mergedPause);
    }
    for (sim::Stream& stream : traffic)
        stream.wait();
    EXPECT_TRUE(channelTrigger->fired && mergeTrigger->fired);
    // Once the triggers' pauses have reached the switches, both windows show again.
    for (auto [state, pause] : {std::pair{&pipeline().state, &pauseSwitch()},
                                {&testkit::child<ChannelPipeline>(merged).state, &mergedPause}}) {
        ASSERT_TRUE(testkit::waitFor([&] { return state->displayPaused || !state->batchStop; }));
        if (!pause->isChecked())
            testkit::click(*pause);
    }
    EXPECT_LT(window->frameCounts().second, kFrames) << "channel 1 was paused";
    // A frame shown in its channel's window has passed into the merge feed with all before it.
    for (ChannelWidget* channel : {&channel0, window.get()}) {
        const ChannelPipeline& source = testkit::child<ChannelPipeline>(*channel);
        adapter.inject(source.channel(), Frame::classic(kLastId));
        ASSERT_TRUE(testkit::waitFor([&] {
            const auto shown = source.display.scrollFrames();
            return !shown.empty() && shown.back().id() == kLastId;
        }));
    }
    testkit::click(testkit::child<SwitchButton>(merged, "realTimeSaveSwitch"));
    ASSERT_TRUE(testkit::waitFor([&] { return !merged.isRealTimeSaving() && !merged.isCompletingFile(); }));

    const std::vector<LogEntry> entries = testkit::readLog("merged.blf");
    EXPECT_EQ(entries.size(), 2 * kFrames + 2);
    std::array<std::vector<std::uint32_t>, 2> numbers;
    for (const LogEntry& entry : entries) {
        const std::uint32_t id = entry.frame.id();
        ASSERT_TRUE(id == kLastId || id - kFirstId < numbers.size()) << std::hex << id;
        if (id != kLastId)
            numbers[id - kFirstId].push_back(OnePause::number(entry.frame));
    }
    for (const std::vector<std::uint32_t>& channel : numbers) {
        ASSERT_EQ(channel.size(), kFrames);
        for (std::uint32_t n = 0; n < kFrames; ++n)
            ASSERT_EQ(channel[n], n & 0xFFFF) << "frame " << n << " of channel " << (&channel - numbers.data());
    }
}

TEST_F(SavingTest, AMergedRecordingHoldsTheFramesOfItsLastMoment)
{
    for (const bool bySwitch : {true, false}) {
        const QString name = bySwitch ? "switched.csv" : "closed.csv";
        auto merged = std::make_unique<ChannelWidget>(kMergeWindowKind);
        merged->show();
        startRecording(name, merged.get());
        hub.mergeFeed.offer(std::vector<Ovix_CANFD_Data>{{.idWord = 1}, {.idWord = 2}});
        if (bySwitch) {
            testkit::click(testkit::child<SwitchButton>(*merged, "realTimeSaveSwitch"));
            ASSERT_TRUE(testkit::waitFor([&] { return !merged->isRealTimeSaving(); }));
        } else {
            merged.reset();
        }
        CompletingFiles::instance().wait();
        EXPECT_EQ(identifiers(name), (std::vector<std::uint32_t>{1, 2})) << bySwitch;
    }
}

// What a merge window had not yet taken when it closed came before the next one opened.
TEST_F(SavingTest, ANewMergeWindowShowsNoFrameFromBeforeIt)
{
    auto merged = std::make_unique<ChannelWidget>(kMergeWindowKind);
    hub.mergeFeed.offer(std::vector<Ovix_CANFD_Data>{{.idWord = 1}});
    merged.reset();
    ChannelWidget next(kMergeWindowKind);
    hub.mergeFeed.offer(std::vector<Ovix_CANFD_Data>{{.idWord = 2}});
    const DisplayBuffer& display = testkit::child<ChannelPipeline>(next).display;
    ASSERT_TRUE(testkit::waitFor([&] { return display.page(0, 0).total > 0; }));
    EXPECT_EQ(display.page(0, 0).total, 1);
}

TEST_F(SavingTest, TheWindowMayGoWhileItAsksForAFile)
{
    for (const bool recording : {false, true}) {
        openWindow();
        receive(three);
        dialogs.onNext<QFileDialog>([this](QFileDialog&) { window.reset(); });
        recording ? testkit::click(recordSwitch()) : choose("Save");
        ASSERT_TRUE(testkit::waitFor([this] { return !window; }));
    }
    EXPECT_EQ(dialogs.messages(), QStringList());
}

const QString kRecordedRefusal = "This file is being recorded. Please choose another file.";

// A save would put the shown frames in place of the recording's file, and the recording would go on into a file that
// no name leads to. Both displays of both kinds of window refuse every file that a recording writes, completes or can
// come to write, and write nothing.
TEST_F(SavingTest, NoSaveReplacesAFileThatARecordingWritesOrCompletes)
{
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    const auto saveIn = [this](ChannelWidget& in, const QString& name) {
        dialogs.chooseFile(testkit::path(name));
        testkit::child<QAction>(in, "Save").trigger();
        EXPECT_TRUE(testkit::waitFor([this] { return !dialogs.messages().isEmpty(); }));
        EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
        return dialogs.takeMessages().join('|');
    };
    // Stopped, and still being completed behind a drive that takes nothing.
    std::optional<testkit::SlowDrive> drive(std::in_place, testkit::path("slow.csv"), testkit::path("slow-drive.csv"),
                                            0);
    stopBehindTheDrive("slow.csv");
    startRecording("own.csv");
    receive(three);
    const ChannelPipeline& mergedPipeline = testkit::child<ChannelPipeline>(merged);
    ASSERT_TRUE(testkit::waitFor([&] {
        const auto shown = mergedPipeline.display.scrollFrames();
        return !shown.empty() && shown.back().data[0] == 0x33;
    }));
    // Once the merge window has taken a frame of no merged channel, it has shown all before it, and receives no more.
    hub.mergeFeed.offer(std::vector<Ovix_CANFD_Data>{{.channel = 200}});
    ASSERT_TRUE(testkit::waitFor([&] { return hub.mergeFeed.frames.size() == 0 && !mergedPipeline.state.receiving; }));

    // The recording's file, a later file of its series, and the file being completed.
    const QStringList names{"own.csv", "own-1.csv", "slow.csv", "slow-1.csv"};
    for (const QString& name : names) {
        EXPECT_EQ(save(name), kRecordedRefusal) << name.toStdString();
        EXPECT_EQ(saveIn(merged, name), kRecordedRefusal) << name.toStdString();
    }
    choose("Classi display");
    receive(three);
    for (const QString& name : names)
        EXPECT_EQ(save(name), kRecordedRefusal) << name.toStdString();
    EXPECT_EQ(save("other.csv"), "Successfully saved");

    testkit::click(recordSwitch());
    drive->setRate(1e9);
    ASSERT_TRUE(testkit::waitFor([this] { return !window->isRealTimeSaving() && !window->isCompletingFile(); }));
    ASSERT_TRUE(testkit::waitFor([&] { return drive->isDone(); }));
    EXPECT_EQ(identifiers("own.csv"), (std::vector<std::uint32_t>{0x123, 0x18FF0001, 0x123, 0x123, 0x18FF0001, 0x123}));
    EXPECT_EQ(identifiers("slow-drive.csv").size(), 20'000u);
    EXPECT_EQ(QDir().entryList({"own*", "slow*"}, QDir::Files | QDir::System),
              (QStringList{"own.csv", "slow-drive.csv", "slow.csv"}));
    EXPECT_EQ(dialogs.messages(), QStringList());
}

// The next recording into the file waits while the drive takes nothing, and holds only the newest frames meanwhile.
TEST_F(SavingTest, ARecordingThatWaitedForItsFileSaysSoOfTheFramesThatGaveWay)
{
    constexpr std::uint32_t kGaveWay = 5;
    std::optional<testkit::SlowDrive> drive(std::in_place, testkit::path("slow.csv"), testkit::path("slow-drive.csv"),
                                            0);
    stopBehindTheDrive("slow.csv");
    startRecording("slow.csv");
    std::vector<Frame> waiting;
    for (std::uint32_t n = 0; n < Recorder::kWaitingLimit + kGaveWay; ++n)
        waiting.push_back(Frame::classic(n));
    receive(waiting);
    drive->setRate(1e9);
    EXPECT_TRUE(dialogs.waitForMessage("The first 5 frames received while you chose the file and while the recording "
                                       "waited for an earlier recording to complete it were not recorded"));
    stopRecording();
    ASSERT_TRUE(testkit::waitFor([&] { return drive->isDone(); }));
    const std::vector<std::uint32_t> ids = identifiers("slow-drive.csv");
    ASSERT_EQ(ids.size(), 20'000 + Recorder::kWaitingLimit);
    EXPECT_EQ(ids[20'000], kGaveWay);
    EXPECT_EQ(ids.back(), Recorder::kWaitingLimit + kGaveWay - 1);
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
}

// Through a link to its folder the recording's file is the same file.
TEST_F(SavingTest, NoSaveReplacesARecordedFileByAnotherName)
{
    ASSERT_TRUE(QFile::link(".", "here"));
    startRecording("own.asc");
    receive(three);
    EXPECT_EQ(save("here/own.asc"), kRecordedRefusal);
    stopRecording();
    EXPECT_EQ(identifiers("own.asc"), threeIds);
}

// The recording knows its file by the file itself: renamed, it is refused under its new name to a save and to another
// window's recording, and its old name is free.
TEST_F(SavingTest, ARenamedRecordedFileStaysRefusedUnderItsNewName)
{
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    startRecording("before.asc");
    receive({three[0]});
    ASSERT_TRUE(QFile::rename("before.asc", "after.asc"));
    dialogs.chooseFile(testkit::path("after.asc"));
    testkit::click(testkit::child<SwitchButton>(merged, "realTimeSaveSwitch"));
    ASSERT_TRUE(dialogs.waitForMessage("This file is being recorded by another window. Please choose another file."));
    EXPECT_FALSE(merged.isRealTimeSaving());
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
    EXPECT_EQ(save("after.asc"), kRecordedRefusal);
    EXPECT_EQ(save("before.asc"), "Successfully saved");

    receive({three[1], three[2]});
    stopRecording();
    EXPECT_EQ(identifiers("after.asc"), (std::vector<std::uint32_t>{0x123, 0x18FF0001, 0x123}));
    merged.stopAllThreads();
    CompletingFiles::instance().wait();
}

// While a save holds a file, from its choice until it is in place, a recording chosen on it is refused, and so is
// another save, each told why.
TEST_F(SavingTest, AFileBeingSavedIsRefusedToARecordingAndToAnotherSave)
{
    const auto hold = Recorder::holdForSave(testkit::path("saving.csv"));
    ASSERT_TRUE(hold);
    dialogs.chooseFile(testkit::path("saving.csv"));
    testkit::click(recordSwitch());
    ASSERT_TRUE(dialogs.waitForMessage("This file is being saved. Please choose another file."));
    EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
    EXPECT_FALSE(recordSwitch().isChecked());
    EXPECT_FALSE(window->isRealTimeSaving());
    receive(three);
    EXPECT_EQ(save("saving.csv"), "This file is being saved. Please choose another file.");
    EXPECT_FALSE(QFile::exists("saving.csv"));
}

// A save that fails tells so; once its box is answered, the program's end does not name it.
TEST_F(SavingTest, AFailedSaveIsToldAndNamedUntilItsBoxIsAnswered)
{
    (void)CompletingFiles::instance().takeFailedFiles();
    receive(std::vector(2000, three[0]));
    {
        const testkit::FileSizeLimit fullDisk(20'000);
        EXPECT_EQ(save("full.asc"), "Unable to write to file!");
    }
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
}

// The drive takes nothing until the recording has stopped, and then breaks down.
TEST_F(SavingTest, AStoppedRecordingWhoseFileFailsIsNoLongerCompleting)
{
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const auto label = [this] { return testkit::child<QLabel>(*window, "realTimeSaveLabel").text(); };
    std::optional<testkit::SlowDrive> drive(std::in_place, testkit::path("slow.asc"), testkit::path("slow-drive.asc"),
                                            0);
    stopBehindTheDrive("slow.asc");
    EXPECT_EQ(label(), " Completing file... ");
    drive->breakDown();
    ASSERT_TRUE(dialogs.waitForMessage("Unable to write to file!"));
    ASSERT_TRUE(testkit::waitFor([this] { return !window->isCompletingFile(); }));
    EXPECT_EQ(label(), " Real time save ");
    EXPECT_FALSE(recordSwitch().isChecked());
    std::signal(SIGPIPE, previous);
}

// The program's end names a failed file until its box has been answered: a box that goes with its window, unanswered,
// leaves it named.
TEST_F(SavingTest, AFailedFileIsNamedAtTheEndUntilItsBoxIsAnswered)
{
    for (const bool answered : {true, false}) {
        openWindow();
        const QString name = answered ? "told.asc" : "lost.asc";
        const testkit::FileSizeLimit fullDisk(20'000);
        startRecording(name);
        adapter.inject(kChannel, std::vector(1000, three[0]));
        if (answered)
            ASSERT_TRUE(dialogs.waitForMessage("Unable to write to file!"));
        else
            ASSERT_TRUE(testkit::eventually([this] { return !window->isRealTimeSaving(); }));
        window.reset();
        CompletingFiles::instance().wait();
        EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
                  answered ? QStringList() : QStringList{testkit::path(name)});
    }
}

} // namespace
