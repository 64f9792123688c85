#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/savebuffer.h"
#include "testing/logkit/logkit.h"
#include "testing/logkit/slowdrive.h"
#include "testing/qtkit/qtkit.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <numeric>
#include <sys/stat.h>

using namespace std::chrono_literals;
using testkit::readLog;

namespace {

/// As the window's end does: the recorder stops at once, and the file is complete once its writer has done.
void stopAndComplete(Recorder& recorder)
{
    recorder.stop();
    CompletingFiles::instance().wait();
    EXPECT_FALSE(recorder.isCompleting());
}

/// Puts the table's seams in place for as long as it lives.
struct SeamsInPlace {
    explicit SeamsInPlace(FileClaims::Seams seams) { FileClaims::instance().setSeams(std::move(seams)); }
    ~SeamsInPlace() { FileClaims::instance().setSeams({}); }
    SeamsInPlace(const SeamsInPlace&) = delete;
    SeamsInPlace& operator=(const SeamsInPlace&) = delete;
};

class RecorderTest : public testing::Test
{
protected:
    RecorderTest()
    {
        // The program keeps the failed files until they are told; those of an earlier test in this process are not
        // this one's.
        CompletingFiles::instance().takeFailedFiles();
        QObject::connect(&recorder, &Recorder::writeFailed, [this] { ++failures; });
    }

    /// Records 1,010,000 data rows, which go on in a second file, and stops.
    void recordPastTheFirstCsvFile(const QString& path)
    {
        ASSERT_TRUE(recorder.start(path, {}));
        const std::vector<Ovix_CANFD_Data> frames(10'000);
        for (int round = 0; round < 101; ++round)
            feed.offer(frames);
        recorder.stop();
    }

    /// "link" leads to the folder "real", "lsub" to "real/sub".
    static void makeLinks()
    {
        ASSERT_TRUE(QDir().mkpath("real/sub"));
        std::filesystem::create_directory_symlink("real", "link");
        std::filesystem::create_directory_symlink("real/sub", "lsub");
    }

    std::atomic<int> failures = 0;
    FrameFeed feed;
    Recorder recorder{feed};
};

TEST_F(RecorderTest, KeepsEveryFrameInEveryFormatAndTimeMode)
{
    const auto frames = testkit::mixedFrames(100'000);
    for (const char* name : {"a.csv", "a.ASC", "a.Blf"}) {
        for (const bool deviceStamps : {false, true}) {
            ASSERT_TRUE(recorder.start(name, {.deviceStamps = deviceStamps}));
            std::jthread([&] {
                for (std::size_t first = 0; first < frames.size(); first += 250)
                    feed.offer(FrameSpan(frames).subspan(first, 250));
            }).join();
            stopAndComplete(recorder);

            const auto entries = readLog(name);
            ASSERT_EQ(entries.size(), frames.size()) << name;
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const Ovix_CANFD_Data& frame = entries[i].frame;
                ASSERT_TRUE(frame.idWord == frames[i].idWord && frame.kind() == frames[i].kind() &&
                            frame.length == frames[i].length && frame.data == frames[i].data &&
                            timeTextDifference(*entries[0].time, *entries[i].time) ==
                                1us * (frames[i].timeStamp - frames[0].timeStamp))
                    << name << " frame " << i;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(RecorderTest, HoldsExactlyTheFramesBetweenArmingAndStopping)
{
    const auto record = [this](std::uint32_t id) { feed.offer(std::array{Ovix_CANFD_Data{.idWord = id}}); };
    recorder.arm();
    record(1);
    recorder.stop();
    record(2);
    recorder.arm();
    record(3);
    EXPECT_FALSE(recorder.start("a.txt", {}));
    EXPECT_FALSE(recorder.isRecording());

    recorder.arm();
    record(4);
    ASSERT_TRUE(recorder.start("a.csv", {}));
    record(5);
    stopAndComplete(recorder);
    const auto entries = readLog("a.csv");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].frame.idWord, 4u);
    EXPECT_EQ(entries[1].frame.idWord, 5u);
}

/// Frames whose identifiers count up from `first`.
std::vector<Ovix_CANFD_Data> numberedFrames(std::uint32_t first, std::uint32_t count)
{
    std::vector<Ovix_CANFD_Data> frames(count);
    for (Ovix_CANFD_Data& frame : frames)
        frame.idWord = first++ | ovix::ExtendedBit;
    return frames;
}

/// The numbers that the frames of the log at `path` carry, in their order.
std::vector<std::uint32_t> numbersIn(const QString& path)
{
    std::vector<std::uint32_t> numbers;
    for (const auto& entry : readLog(path))
        numbers.push_back(entry.frame.id());
    return numbers;
}

/// Counting up from `first`.
std::vector<std::uint32_t> numbers(std::uint32_t first, std::uint32_t count)
{
    std::vector<std::uint32_t> all(count);
    std::iota(all.begin(), all.end(), first);
    return all;
}

TEST(RecorderWaiting, KeepsTheNewestFramesUntilTheFileIsChosenAndSaysHowManyGaveWay)
{
    constexpr std::size_t kLimit = 1000;
    // One recorder throughout, so that every choice of a file follows a finished or a failed recording.
    FrameFeed feed;
    Recorder recorder(feed, kLimit);
    std::vector<quint64> notices;
    int failures = 0;
    // Nothing waited for an earlier recording's file.
    QObject::connect(
        &recorder, &Recorder::framesGaveWay, &recorder,
        [&](quint64 count, bool waited) { notices.push_back(waited ? 0 : count); }, Qt::DirectConnection);
    QObject::connect(
        &recorder, &Recorder::writeFailed, &recorder, [&] { ++failures; }, Qt::DirectConnection);
    struct Case {
        std::uint32_t waiting;
        const char* path;
    };
    for (const auto& [waiting, path] : {Case{400, "a.csv"}, Case{1000, "a.ASC"}, Case{1700, "a.blf"},
                                        Case{1700, "missing/a.csv"}, Case{1001, "a.csv"}}) {
        notices.clear();
        failures = 0;
        // A choice that was cancelled leaves neither frames nor a count behind.
        recorder.arm();
        feed.offer(numberedFrames(0, 2 * kLimit));
        recorder.stop();

        recorder.arm();
        for (std::uint32_t first = 0; first < waiting; first += 100)
            feed.offer(numberedFrames(first, std::min(100u, waiting - first)));
        EXPECT_EQ(feed.frames.size(), static_cast<int>(std::min<std::size_t>(waiting, kLimit))) << waiting;
        ASSERT_TRUE(recorder.start(path, {}));
        // Once the file is chosen, nothing gives way, not even a batch larger than the limit.
        feed.offer(numberedFrames(waiting, 3 * kLimit));
        stopAndComplete(recorder);

        const std::uint32_t dropped = waiting > kLimit ? waiting - kLimit : 0;
        if (!QFile::exists(path)) {
            // Without a file the failure is the one thing to tell.
            EXPECT_EQ(failures, 1) << path;
            EXPECT_EQ(notices, std::vector<quint64>{}) << path;
            continue;
        }
        const std::uint32_t last = waiting + 3 * kLimit;
        EXPECT_EQ(numbersIn(path), numbers(dropped, last - dropped)) << path;
        EXPECT_EQ(notices, dropped > 0 ? std::vector<quint64>{dropped} : std::vector<quint64>{}) << path;
        EXPECT_EQ(failures, 0) << path;
    }
}

TEST(RecorderWaiting, CountsExactlyWhatGaveWayWhileFramesKeepArriving)
{
    constexpr std::uint32_t kLimit = 1000;
    FrameFeed feed;
    Recorder recorder(feed, kLimit);
    std::vector<quint64> notices;
    QObject::connect(
        &recorder, &Recorder::framesGaveWay, &recorder, [&](quint64 count) { notices.push_back(count); },
        Qt::DirectConnection);
    recorder.arm();
    std::atomic<std::uint32_t> offered = 0;
    std::jthread producer([&](const std::stop_token& stop) {
        for (std::uint32_t first = 0; !stop.stop_requested(); first += 10) {
            feed.offer(numberedFrames(first, 10));
            offered = first + 10;
        }
    });
    const auto awaitOffered = [&](std::uint32_t count) {
        while (offered < count)
            std::this_thread::yield();
    };
    awaitOffered(20 * kLimit);
    ASSERT_TRUE(recorder.start("a.csv", {}));
    awaitOffered(40 * kLimit);
    producer.request_stop();
    producer.join();
    stopAndComplete(recorder);

    ASSERT_EQ(notices.size(), 1u);
    ASSERT_LE(notices[0], offered);
    const auto gaveWay = static_cast<std::uint32_t>(notices[0]);
    EXPECT_EQ(numbersIn("a.csv"), numbers(gaveWay, static_cast<std::uint32_t>(offered - gaveWay)));
}

TEST_F(RecorderTest, TextReachesTheFileAtOnceAndFollowsTheTimeMode)
{
    const auto frames = testkit::mixedFrames(1);
    ASSERT_TRUE(recorder.start("a.csv", {}));
    feed.offer(frames);
    // The heading and one row, counted as lines: no log reader runs beside the writer.
    ASSERT_TRUE(testkit::eventually([] { return testkit::readFile("a.csv").count('\n') == 2; }));
    recorder.setDeviceStamps(true);
    feed.offer(frames);
    stopAndComplete(recorder);
    EXPECT_EQ(readLog("a.csv").at(0).time->clock, LogTime::Clock::TimeOfDay);
    EXPECT_EQ(readLog("a.csv").at(1).time->clock, LogTime::Clock::DeviceStamp);
}

TEST_F(RecorderTest, ItsEndFinishesTheFile)
{
    {
        Recorder shortLived(feed);
        ASSERT_TRUE(shortLived.start("a.asc", {}));
        feed.offer(testkit::mixedFrames(1000));
    }
    CompletingFiles::instance().wait();
    EXPECT_EQ(readLog("a.asc").size(), 1000u);
    EXPECT_TRUE(testkit::readFile("a.asc").endsWith("\nEnd Triggerblock\n"));
}

TEST_F(RecorderTest, SplitsCsvBehindAMillionDataRows)
{
    std::vector<Ovix_CANFD_Data> frames(10'001);
    frames[0].errorMarker = 1;
    ASSERT_TRUE(recorder.start("long.CSV", {}));
    for (int round = 0; round < 101; ++round)
        feed.offer(frames);
    stopAndComplete(recorder);

    const auto dataRows = [](const QString& name) {
        const QByteArray text = testkit::readFile(name);
        EXPECT_TRUE(text.startsWith("Direction("));
        return text.count("\n0,");
    };
    const int first = dataRows("long.CSV");
    EXPECT_GT(first, 1'000'000);
    EXPECT_LE(first, 1'000'032);
    EXPECT_EQ(first + dataRows("long-1.CSV"), 1'010'000);
    EXPECT_FALSE(QFile::exists("long-2.CSV"));
}

TEST_F(RecorderTest, AFileThatCannotBeOpenedEndsTheRecording)
{
    ASSERT_TRUE(recorder.start("missing/a.blf", {}));
    ASSERT_TRUE(testkit::eventually([this] { return failures == 1; }));
    EXPECT_FALSE(recorder.isRecording());
}

TEST_F(RecorderTest, AFullDiskEndsTheRecordingAndKeepsWhatWasWritten)
{
    const auto frames = testkit::mixedFrames(20'000);
    for (const char* name : {"a.csv", "a.asc", "a.blf"}) {
        const testkit::FileSizeLimit limit(100'000);
        failures = 0;
        ASSERT_TRUE(recorder.start(name, {}));
        feed.offer(frames);
        ASSERT_TRUE(testkit::eventually([this] { return failures == 1; })) << name;
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_GT(readLog(name).size(), 500u);
    }
    ASSERT_TRUE(recorder.start("next.csv", {}));
    stopAndComplete(recorder);
    EXPECT_TRUE(readLog("next.csv").empty());
}

// The drive holds the writer back until the recording has stopped; the series' second file cannot be made.
TEST_F(RecorderTest, TellsWhichFileOfAStoppedRecordingCouldNotBeCompleted)
{
    ASSERT_TRUE(QDir().mkdir("long-1.csv"));
    std::optional<testkit::SlowDrive> drive(std::in_place, "long.csv", "long-drive.csv", 0);
    recordPastTheFirstCsvFile("long.csv");
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
    drive->setRate(1e9);
    CompletingFiles::instance().wait();
    EXPECT_EQ(failures, 1);
    // Its failure ends its completion too.
    EXPECT_FALSE(recorder.isCompleting());
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
              QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath("long-1.csv"))});
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());

    // Those that failed while they recorded are among them too, unless their failure was answered.
    for (const char* name : {"missing/a.csv", "missing/b.csv"}) {
        ASSERT_TRUE(recorder.start(name, {}));
        ASSERT_TRUE(testkit::eventually([this] { return failures == 2; }));
        failures = 1;
        recorder.stop();
    }
    CompletingFiles::instance().wait();
    CompletingFiles::instance().answered(QDir::toNativeSeparators(QDir::current().absoluteFilePath("missing/a.csv")));
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
              QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath("missing/b.csv"))});
}

// The drive takes nothing until the end, so the writer is behind by nearly every frame when the recording stops.
TEST_F(RecorderTest, StopsAtOnceAndCompletesAFileThatIsBehindApartFromTheNextRecording)
{
    std::atomic<int> completions = 0;
    QObject::connect(
        &recorder, &Recorder::completed, &recorder, [&] { ++completions; }, Qt::DirectConnection);
    std::optional<testkit::SlowDrive> drive(std::in_place, "slow.asc", "slow-drive.asc", 0);
    ASSERT_TRUE(recorder.start("slow.asc", {}));
    feed.offer(numberedFrames(0, 20'000));
    recorder.stop();
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(recorder.isCompleting());
    EXPECT_FALSE(CompletingFiles::instance().isEmpty());
    feed.offer(numberedFrames(20'000, 10));

    // A new recording while the first is completing takes only what comes from then on, into its own file.
    int completed = 0;
    for (const char* next : {"next.csv", "last.blf"}) {
        ASSERT_TRUE(recorder.start(next, {}));
        feed.offer(numberedFrames(30'000, 500));
        recorder.stop();
        feed.offer(numberedFrames(40'000, 10));
        ASSERT_TRUE(testkit::eventually([&] { return completions == completed + 1; })) << next;
        ++completed;
        EXPECT_EQ(testkit::incompleteness(next), "") << next;
        EXPECT_EQ(numbersIn(next), numbers(30'000, 500)) << next;
    }
    EXPECT_LT(drive->bytesRead(), 100'000u);
    EXPECT_TRUE(recorder.isCompleting());

    drive->setRate(1e9);
    CompletingFiles::instance().wait();
    ASSERT_TRUE(testkit::eventually([&] { return drive->isDone(); }));
    drive.reset();
    EXPECT_FALSE(recorder.isCompleting());
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(testkit::incompleteness("slow-drive.asc"), "");
    EXPECT_EQ(numbersIn("slow-drive.asc"), numbers(0, 20'000));
}

// A frame that the feed took while the switch was on is in that recording's file, however close to the stop it came.
TEST_F(RecorderTest, EveryFrameTakenUntilTheStopIsInTheFile)
{
    constexpr int kRecordings = 50;
    std::atomic<std::uint64_t> taken = 0;
    std::jthread producer([&](const std::stop_token& stop) {
        for (std::uint32_t n = 0; !stop.stop_requested(); ++n) {
            const Ovix_CANFD_Data frame{.idWord = n | ovix::ExtendedBit};
            taken += feed.offer(FrameSpan(&frame, 1)) ? 1 : 0;
        }
    });
    std::uint64_t recorded = 0;
    for (int n = 0; n < kRecordings; ++n) {
        const QString name = QString("run%1.csv").arg(n);
        ASSERT_TRUE(recorder.start(name, {}));
        ASSERT_TRUE(testkit::eventually([&] { return feed.frames.size() > 0 || QFile(name).size() > 200; }));
        recorder.stop();
        CompletingFiles::instance().wait();
        const auto entries = readLog(name);
        for (std::size_t i = 1; i < entries.size(); ++i)
            ASSERT_LT(entries[i - 1].frame.id(), entries[i].frame.id()) << name.toStdString();
        recorded += entries.size();
    }
    producer.request_stop();
    producer.join();
    EXPECT_EQ(recorded, taken);
    EXPECT_EQ(failures, 0);
}

/// What writers of one path gave a drive one after another, as the ASC files that each wrote: every one begins with
/// its date line.
QByteArrayList ascFilesOf(const QString& drive)
{
    const QByteArray text = testkit::readFile(drive);
    QByteArrayList files;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype next = text.indexOf("\ndate ", start);
        const qsizetype end = next < 0 ? text.size() : next + 1;
        files.append(text.mid(start, end - start));
        start = end;
    }
    return files;
}

/// The identifiers of the frames of a complete ASC file's text, written out to `name`.
std::vector<std::uint32_t> completeAscIdentifiers(const QString& name, const QByteArray& text)
{
    testkit::writeFile(name, text);
    EXPECT_EQ(testkit::incompleteness(name), "") << name.toStdString();
    return numbersIn(name);
}

// The drive takes nothing until both recordings have stopped: had the second not waited for the first, their text
// would lie mixed in one file. The second reaches the file by the first one's name or by another.
TEST_F(RecorderTest, ARecordingToAFileStillBeingCompletedReplacesItOnceItIsComplete)
{
    makeLinks();
    for (const QString second : {"real/same.asc", "link/same.asc", "file.asc", "hard.asc", "lsub/../same.asc"}) {
        const QString driveFile = "drive-" + QString(second).replace('/', '_');
        std::optional<testkit::SlowDrive> drive(std::in_place, "real/same.asc", driveFile, 0);
        QFile::remove("hard.asc");
        std::filesystem::create_hard_link("real/same.asc", "hard.asc");
        if (!QFile::exists("file.asc"))
            std::filesystem::create_symlink("real/same.asc", "file.asc");
        ASSERT_TRUE(recorder.start("real/same.asc", {}));
        feed.offer(numberedFrames(0, 20'000));
        recorder.stop();
        ASSERT_TRUE(recorder.start(second, {})) << second.toStdString();
        feed.offer(numberedFrames(30'000, 500));
        recorder.stop();
        EXPECT_TRUE(recorder.isCompleting());

        drive->setRate(1e9);
        CompletingFiles::instance().wait();
        drive.reset(); // takes the rest
        // Each opened the file anew, one after the other.
        const QByteArrayList files = ascFilesOf(driveFile);
        ASSERT_EQ(files.size(), 2) << second.toStdString();
        EXPECT_EQ(completeAscIdentifiers("first.asc", files[0]), numbers(0, 20'000)) << second.toStdString();
        EXPECT_EQ(completeAscIdentifiers("second.asc", files[1]), numbers(30'000, 500)) << second.toStdString();
    }
    EXPECT_EQ(failures, 0);
}

// Two recordings never write one file at once, nor does one wait for a file that another still records.
TEST_F(RecorderTest, RefusesAFileThatARunningRecordingWritesAndLeavesThatOneAlone)
{
    ASSERT_TRUE(recorder.start("a.csv", {}));
    feed.offer(numberedFrames(0, 10));
    FrameFeed otherFeed;
    Recorder other(otherFeed);
    QObject::connect(&other, &Recorder::writeFailed, [this] { ++failures; });
    for (const QString& path : {QString("a.csv"), QString("./a.csv"), QDir::current().absoluteFilePath("a.csv")}) {
        other.arm();
        otherFeed.offer(numberedFrames(100, 10));
        EXPECT_FALSE(other.start(path, {})) << path.toStdString();
        EXPECT_FALSE(other.isRecording());
    }
    EXPECT_TRUE(Recorder::holdForSave("b.csv"));
    feed.offer(numberedFrames(10, 10));
    stopAndComplete(recorder);
    EXPECT_EQ(numbersIn("a.csv"), numbers(0, 20));

    // Once that one has stopped the file is free again, also while it is completed.
    ASSERT_TRUE(other.start("a.csv", {}));
    otherFeed.offer(numberedFrames(200, 1));
    stopAndComplete(other);
    ASSERT_EQ(readLog("a.csv").size(), 1u);
    EXPECT_EQ(readLog("a.csv")[0].frame.id(), 200u);
    EXPECT_EQ(failures, 0);
}

// A CSV recording goes on in "name-1.csv", "name-2.csv" and so on: those files are its own too.
TEST_F(RecorderTest, RefusesTheLaterFilesOfARunningCsvRecording)
{
    ASSERT_TRUE(QDir().mkdir("d"));
    FrameFeed secondFeed, thirdFeed;
    Recorder second(secondFeed), third(thirdFeed);
    ASSERT_TRUE(recorder.start("d/x.csv", {}));
    ASSERT_TRUE(second.start("d/y-1.csv", {}));
    ASSERT_TRUE(third.start("d/z.asc", {}));
    const std::pair<const char*, bool> choices[] = {
        {"d/x-1.csv", true},   {"d/x-12.csv", true}, {"d/x-01.csv", false},  {"d/x-0.csv", false},
        {"d/x-.csv", false},   {"d/x-1.asc", false}, {"d/x-1-1.csv", false}, {"d/y.csv", true},
        {"d/y-1-3.csv", true}, {"d/y-2.csv", false}, {"d/y.asc", false},     {"d/z-1.asc", false},
        {"d/x1.csv", false},   {"x-1.csv", false},
    };
    for (const auto& [path, recorded] : choices) {
        FrameFeed otherFeed;
        Recorder other(otherFeed);
        EXPECT_EQ(static_cast<bool>(other.start(path, {})), !recorded) << path;
    }
    for (Recorder* each : {&recorder, &second, &third})
        each->stop();
    CompletingFiles::instance().wait();
    EXPECT_EQ(failures, 0);
}

// Two names are one file when they lead to one file: through a link to its folder or to the file, as a hard link, or
// where the system resolves a path through a link. Names that lead to two files are two files.
TEST_F(RecorderTest, OneRecordingForEachFileWhateverItsName)
{
    makeLinks();
    ASSERT_TRUE(recorder.start("real/alt.blf", {}));
    feed.offer(numberedFrames(0, 10));
    ASSERT_TRUE(testkit::eventually([] { return QFile::exists("real/alt.blf"); }));
    std::filesystem::create_symlink("real/alt.blf", "file.blf");
    std::filesystem::create_hard_link("real/alt.blf", "hard.blf");
    // A CSV recording's later files: one left by an earlier recording, which it would replace, and those to come.
    testkit::writeFile("real/k-1.csv", "earlier");
    std::filesystem::create_hard_link("real/k-1.csv", "hardk.csv");
    // Later files that are links: one of "k.csv" to a file yet to be created, one of "y.csv" to "k.csv".
    std::filesystem::create_symlink("../mine.asc", "real/k-4.csv");
    std::filesystem::create_symlink("real/k.csv", "y-1.csv");
    // Links that lead nowhere yet, to where the CSV recording is yet to create a later file: one, and a chain of two.
    std::filesystem::create_symlink("real/k-2.csv", "dangling.csv");
    std::filesystem::create_symlink("real/k-3.csv", "middle.csv");
    std::filesystem::create_symlink("middle.csv", "chain.csv");
    FrameFeed csvFeed;
    Recorder csv(csvFeed);
    ASSERT_TRUE(csv.start("real/k.csv", {}));
    const std::pair<const char*, bool> choices[] = {
        {"link/alt.blf", true},
        {"file.blf", true},
        {"hard.blf", true},
        {"lsub/../alt.blf", true},
        {"alt.blf", false},
        {"real/sub/alt.blf", false},
        {"link/k-2.csv", true},
        {"lsub/../k-3.csv", true},
        {"link/k.csv", true},
        {"k-1.csv", false},
        {"lsub/../k.asc", false},
        {"dangling.csv", true},
        {"chain.csv", true},
        {"middle.csv", true},
        // Caught when the writers come to open them (see TwoCsvSeriesWhoseLaterFilesMeetThroughALink), not by a look
        // through the folder: the later files that are there already by other names.
        {"hardk.csv", false},
        {"mine.asc", false},
        {"y.csv", false},
    };
    for (const auto& [path, recorded] : choices) {
        EXPECT_EQ(!Recorder::holdForSave(path), recorded) << path;
        FrameFeed otherFeed;
        Recorder other(otherFeed);
        EXPECT_EQ(static_cast<bool>(other.start(path, {})), !recorded) << path;
    }
    feed.offer(numberedFrames(10, 10));
    stopAndComplete(recorder);
    csv.stop();
    CompletingFiles::instance().wait();
    EXPECT_EQ(numbersIn("real/alt.blf"), numbers(0, 20));

    // The file is opened where the system resolves its name, beside another of that name.
    FrameFeed otherFeed;
    Recorder other(otherFeed);
    ASSERT_TRUE(recorder.start("k2.csv", {}));
    ASSERT_TRUE(other.start("lsub/../k2.csv", {}));
    feed.offer(numberedFrames(100, 3));
    otherFeed.offer(numberedFrames(200, 5));
    recorder.stop();
    other.stop();
    CompletingFiles::instance().wait();
    ASSERT_EQ(readLog("k2.csv").size(), 3u);
    EXPECT_EQ(readLog("k2.csv")[0].frame.id(), 100u);
    ASSERT_EQ(readLog("real/k2.csv").size(), 5u);
    EXPECT_EQ(readLog("real/k2.csv")[0].frame.id(), 200u);
    EXPECT_EQ(failures, 0);
}

// A writer knows its file by the file itself: renamed, or moved with its folder, it stays the recording's under its new
// name, for another recording and for a save, and its old name is free.
TEST_F(RecorderTest, ARecordedFileStaysRefusedUnderItsNewName)
{
    ASSERT_TRUE(QDir().mkdir("a"));
    ASSERT_TRUE(recorder.start("a/x.blf", {}));
    feed.offer(numberedFrames(0, 10));
    ASSERT_TRUE(testkit::eventually([] { return !Recorder::holdForSave("a/x.blf"); }));
    ASSERT_TRUE(testkit::eventually([] { return QFile::exists("a/x.blf"); }));
    FrameFeed otherFeed;
    Recorder other(otherFeed);
    QObject::connect(&other, &Recorder::writeFailed, [this] { ++failures; });
    const auto refused = [&](const QString& path) {
        EXPECT_FALSE(other.start(path, {})) << path.toStdString();
        Recorder::Refusal refusal = Recorder::Refusal::None;
        EXPECT_FALSE(Recorder::holdForSave(path, &refusal)) << path.toStdString();
        EXPECT_EQ(refusal, Recorder::Refusal::Recorded) << path.toStdString();
    };
    // A save that was not refused at its choice leaves the recording's file alone at its end, when it has come there.
    const auto save = Recorder::holdForSave("a/y.blf");
    ASSERT_TRUE(save);
    ASSERT_TRUE(QFile::rename("a/x.blf", "a/y.blf"));
    refused("a/y.blf");
    EXPECT_EQ(saveFrames(*save, numberedFrames(500, 3), {}), SaveStatus::WriteFailed);
    ASSERT_TRUE(other.start("a/x.blf", {}));
    otherFeed.offer(numberedFrames(100, 2));
    stopAndComplete(other);
    EXPECT_EQ(readLog("a/x.blf").size(), 2u);

    feed.offer(numberedFrames(10, 10));
    ASSERT_TRUE(QFile::rename("a", "b"));
    refused("b/y.blf");
    for (const char* path : {"a/y.blf", "b/x.blf"})
        EXPECT_TRUE(Recorder::holdForSave(path)) << path;
    feed.offer(numberedFrames(20, 10));
    stopAndComplete(recorder);
    EXPECT_EQ(numbersIn("b/y.blf"), numbers(0, 30));
    EXPECT_EQ(failures, 0);
    (void)CompletingFiles::instance().takeFailedFiles();
}

// The writer's file is renamed, or gets a hard link, the moment it has been created, before the writer has its
// identity: a recording chosen on the new name then is refused as after that moment, and the first one records on.
TEST_F(RecorderTest, AFileRenamedOrLinkedTheMomentItIsCreatedIsRefusedUnderItsNewName)
{
    const struct {
        const char* name;
        const char* other;
        bool link; ///< The old name stays.
    } cases[] = {{"moved.blf", "new.blf", false}, {"linked.blf", "hard.blf", true}};
    for (const auto& c : cases) {
        FrameFeed otherFeed;
        Recorder other(otherFeed);
        std::atomic<bool> moved = false;
        std::atomic<bool> checkWaits = false;
        std::atomic<bool> checking = false; ///< The check's thread is there to be joined.
        Recorder::Refusal refusal = Recorder::Refusal::None;
        std::jthread check;
        {
            const SeamsInPlace seams({
                .opened =
                    [&] {
                        if (moved.exchange(true))
                            return;
                        if (c.link)
                            std::filesystem::create_hard_link(c.name, c.other);
                        else
                            std::filesystem::rename(c.name, c.other);
                        check = std::jthread([&] { refusal = other.start(c.other, {}).refusal; });
                        checking = true;
                        // The writer goes on once the check has come to the table.
                        (void)testkit::eventually([&] { return checkWaits.load(); }, 5s);
                    },
                .waits = [&] { checkWaits = true; },
            });
            ASSERT_TRUE(recorder.start(c.name, {})) << c.name;
            feed.offer(numberedFrames(0, 10));
            ASSERT_TRUE(testkit::eventually([&] { return checking.load(); })) << c.name;
            check.join();
        }
        EXPECT_EQ(refusal, Recorder::Refusal::Recorded) << c.name;
        EXPECT_FALSE(Recorder::holdForSave(c.other)) << c.name;
        feed.offer(numberedFrames(10, 20));
        stopAndComplete(recorder);
        EXPECT_EQ(numbersIn(c.other), numbers(0, 30)) << c.name;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
}

// A choice looked at its file, which was then renamed and another recording created a new file under its name before
// the choice came to the table: the choice is decided on the new file, which is recorded, and not on the one it saw.
TEST_F(RecorderTest, AChoiceWhoseFileWasReplacedByARecordingSinceItLookedIsRefused)
{
    std::optional<testkit::SlowDrive> drive(std::in_place, "p.asc", "drive.asc", 0);
    // The first recording still completes its file, which a later one may replace after it.
    ASSERT_TRUE(recorder.start("p.asc", {}));
    feed.offer(numberedFrames(0, 20'000));
    // Its writer has opened the pipe, and waits for the drive.
    ASSERT_TRUE(testkit::eventually([this] { return feed.frames.size() == 0; }));
    recorder.stop();
    FrameFeed secondFeed, thirdFeed;
    Recorder second(secondFeed), third(thirdFeed);
    std::atomic<bool> replaced = false;
    bool secondStarted = false;
    {
        const SeamsInPlace seams({.looked = [&](const QString&) {
            if (replaced.exchange(true))
                return;
            std::filesystem::rename("p.asc", "q.asc");
            secondStarted = static_cast<bool>(second.start("p.asc", {}));
            secondFeed.offer(numberedFrames(100, 5));
            (void)testkit::eventually([] { return QFile::exists("p.asc"); });
        }});
        EXPECT_EQ(third.start("p.asc", {}).refusal, Recorder::Refusal::Recorded);
    }
    EXPECT_TRUE(secondStarted);
    drive->setRate(1e9);
    second.stop();
    CompletingFiles::instance().wait();
    drive.reset();
    EXPECT_EQ(numbersIn("p.asc"), numbers(100, 5));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
}

// A file removed, or replaced by another under its name, while it is recorded: the recording would write on where
// nobody can read it. It fails as a write failure does, whether it was recording or completing the file, in its first
// file or a later one of its series; another recording goes on untouched, and so does the file that took the name.
TEST_F(RecorderTest, AFileRemovedOrReplacedUnderARecordingEndsItAsAWriteFailure)
{
    FrameFeed otherFeed;
    Recorder other(otherFeed);
    std::atomic<int> otherFailures = 0;
    QObject::connect(&other, &Recorder::writeFailed, [&] { ++otherFailures; });
    ASSERT_TRUE(other.start("other.blf", {}));
    std::uint32_t otherFrames = 0;

    enum class Loss { Removed, Replaced };
    const struct {
        const char* name;
        const char* lost; ///< The file of the series that goes.
        Loss loss;
        bool stopped; ///< Lost once every frame is written, and the recording stops: its completion finds it.
        std::uint32_t before;
    } cases[] = {
        {"x.blf", "x.blf", Loss::Removed, false, 10},  {"x.blf", "x.blf", Loss::Replaced, false, 10},
        {"x.asc", "x.asc", Loss::Replaced, false, 10}, {"x.csv", "x.csv", Loss::Removed, true, 10},
        {"y.blf", "y.blf", Loss::Replaced, true, 10},  {"k.csv", "k-1.csv", Loss::Removed, false, 1'010'000},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.lost) + (c.loss == Loss::Removed ? " removed" : " replaced") +
                                 (c.stopped ? " after its stop" : "");
        failures = 0;
        ASSERT_TRUE(recorder.start(c.name, {})) << what;
        for (std::uint32_t first = 0; first < c.before; first += 10'000)
            feed.offer(numberedFrames(first, std::min(10'000u, c.before - first)));
        ASSERT_TRUE(testkit::eventually([&] { return QFile::exists(c.lost); }, 60s)) << what;
        if (c.stopped) {
            ASSERT_TRUE(testkit::eventually([&] { return feed.frames.size() == 0; })) << what;
        }
        if (c.loss == Loss::Removed) {
            ASSERT_TRUE(QFile::remove(c.lost)) << what;
        } else {
            testkit::writeFile("replacement", "another program's");
            std::filesystem::rename("replacement", c.lost);
        }
        otherFeed.offer(numberedFrames(otherFrames, 100));
        otherFrames += 100;
        if (c.stopped)
            recorder.stop();
        else
            feed.offer(numberedFrames(c.before, 10));
        ASSERT_TRUE(testkit::eventually([this] { return failures == 1; })) << what;
        EXPECT_FALSE(recorder.isRecording()) << what;
        CompletingFiles::instance().wait();
        EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
                  QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath(c.lost))})
            << what;
        if (c.loss == Loss::Replaced) {
            EXPECT_EQ(testkit::readFile(c.lost), "another program's") << what;
        } else {
            EXPECT_FALSE(QFile::exists(c.lost)) << what;
        }
    }
    // The series' first file was complete before its later one went.
    EXPECT_GE(readLog("k.csv").size(), 1'000'000u);

    stopAndComplete(other);
    EXPECT_EQ(numbersIn("other.blf"), numbers(0, otherFrames));
    EXPECT_EQ(otherFailures, 0);
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
}

// "y-1.csv" leads to "real/k-1.csv": the two series meet at their second files. Whichever comes there second finds the
// file taken, leaves it alone and fails; here the second series, since the first one's later names are its own.
TEST_F(RecorderTest, TwoCsvSeriesWhoseLaterFilesMeetThroughALink)
{
    ASSERT_TRUE(QDir().mkdir("real"));
    std::filesystem::create_symlink("real/k-1.csv", "y-1.csv");
    FrameFeed secondFeed;
    Recorder second(secondFeed);
    std::atomic<int> secondFailures = 0;
    QObject::connect(&second, &Recorder::writeFailed, [&] { ++secondFailures; });
    ASSERT_TRUE(recorder.start("real/k.csv", {}));
    ASSERT_TRUE(second.start("y.csv", {}));
    for (std::uint32_t first = 0; first < 1'010'000; first += 10'000) {
        feed.offer(numberedFrames(first, 10'000));
        secondFeed.offer(numberedFrames(first, 10'000));
    }
    ASSERT_TRUE(testkit::eventually([&] { return secondFailures == 1; }, 60s));
    stopAndComplete(recorder);
    second.stop();
    CompletingFiles::instance().wait();
    std::vector<std::uint32_t> ids;
    for (const char* name : {"real/k.csv", "real/k-1.csv"})
        for (const LogEntry& entry : readLog(name))
            ids.push_back(entry.frame.id());
    EXPECT_EQ(ids, numbers(0, 1'010'000));
    EXPECT_GE(readLog("y.csv").size(), 1'000'000u);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
              QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath("y-1.csv"))});
}

// A CSV recording's earlier file is deleted once complete, on a drive that keeps no moment of creation and gives the
// deleted file's number to the next file created there, as such drives do: the next file of the series, or another
// program's. Neither is the deleted file: the recording goes on into its next file, and the other file is free for a
// save. The drive is shown by what the table is told of each file.
TEST_F(RecorderTest, AFileThatTakesTheNumberOfADeletedOneIsNotIt)
{
    const auto numberOf = [](const char* name) {
        struct stat status = {};
        return stat(name, &status) == 0 ? status.st_ino : 0;
    };
    std::atomic<bool> reusing = false;
    std::atomic<std::uint64_t> deleted = 0, kept = 0;
    const SeamsInPlace seams({.identity = [&](os::FileIdentity& identity) {
        identity.born = 0;
        if (reusing && identity.number != kept)
            identity.number = deleted;
    }});
    ASSERT_TRUE(recorder.start("k.csv", {}));
    const std::vector<Ovix_CANFD_Data> frames(10'000);
    for (int round = 0; round < 101; ++round)
        feed.offer(frames);
    ASSERT_TRUE(testkit::eventually([] { return QFile::exists("k-1.csv"); }, 60s));
    deleted = numberOf("k.csv");
    kept = numberOf("k-1.csv");
    const std::size_t firstRows = readLog("k.csv").size();
    ASSERT_TRUE(QFile::remove("k.csv"));
    reusing = true;
    testkit::writeFile("other.blf", {});
    EXPECT_TRUE(Recorder::holdForSave("other.blf"));
    ASSERT_TRUE(QFile::remove("other.blf"));
    for (int round = 0; round < 100; ++round)
        feed.offer(frames);
    ASSERT_TRUE(testkit::eventually([] { return QFile::exists("k-2.csv"); }, 60s));
    stopAndComplete(recorder);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
    EXPECT_EQ(firstRows + readLog("k-1.csv").size() + readLog("k-2.csv").size(), 2'010'000u);
}

// A save holds its file from the choice until it has put it in place: no recording takes it meanwhile, neither at the
// choice nor when a later file of a series comes to it through a link; and no other save. Once it lets go, it is free.
TEST_F(RecorderTest, ASaveHoldsItsFileUntilItHasEnded)
{
    std::filesystem::create_symlink("saved.csv", "s-1.csv");
    auto hold = Recorder::holdForSave("saved.csv");
    ASSERT_TRUE(hold);
    Recorder::Refusal refusal = Recorder::Refusal::None;
    EXPECT_FALSE(Recorder::holdForSave("./saved.csv", &refusal));
    EXPECT_EQ(refusal, Recorder::Refusal::Saved);
    EXPECT_EQ(recorder.start("saved.csv", {}).refusal, Recorder::Refusal::Saved);
    EXPECT_EQ(recorder.start("saved.txt", {}).refusal, Recorder::Refusal::Format);
    EXPECT_FALSE(recorder.isRecording());

    ASSERT_TRUE(recorder.start("s.csv", {}));
    const std::vector<Ovix_CANFD_Data> frames(10'000);
    for (int round = 0; round < 101; ++round)
        feed.offer(frames);
    ASSERT_TRUE(testkit::eventually([this] { return failures == 1; }, 60s));
    EXPECT_FALSE(QFile::exists("saved.csv"));
    EXPECT_TRUE(hold->replace([] { return testkit::writeFile("saved.csv", "saved"), true; }));
    hold.reset();
    EXPECT_TRUE(Recorder::holdForSave("saved.csv"));
    ASSERT_TRUE(recorder.start("saved.csv", {}));
    stopAndComplete(recorder);
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
              QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath("s-1.csv"))});
}

// A save whose file cannot be written at its end is named at the program's end until its box is answered, as a
// recording is.
TEST(SaveEnd, AFailedSaveIsNamedUntilItsBoxIsAnswered)
{
    (void)CompletingFiles::instance().takeFailedFiles();
    const QString name = QDir::toNativeSeparators(QDir::current().absoluteFilePath("full.asc"));
    for (const bool answered : {true, false}) {
        {
            const testkit::FileSizeLimit fullDisk(20'000);
            EXPECT_EQ(saveFrames(*Recorder::holdForSave("full.asc"), testkit::mixedFrames(2000), {}),
                      SaveStatus::WriteFailed);
        }
        if (answered)
            CompletingFiles::instance().answered(name);
        EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(), answered ? QStringList() : QStringList{name});
    }
    EXPECT_EQ(saveFrames(*Recorder::holdForSave("fine.asc"), testkit::mixedFrames(20), {}), SaveStatus::Saved);
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
}

// The first recording is still completing its first file when another chooses the first one's next file. While that
// file does not exist, it is the first one's to create, and nobody agreed to replace it: it is refused, by any of its
// names. Once it exists, and so was agreed to be replaced, the other waits until the first is done with it and
// replaces it.
TEST_F(RecorderTest, ARecordingToALaterFileOfACsvSeriesStillBeingCompletedWaitsForItOnlyWhereItExists)
{
    makeLinks();
    std::optional<testkit::SlowDrive> drive(std::in_place, "real/long.csv", "long-drive.csv", 0);
    recordPastTheFirstCsvFile("real/long.csv");

    FrameFeed otherFeed;
    Recorder other(otherFeed);
    for (const char* name : {"real/long-1.csv", "link/long-1.csv", "lsub/../long-2.csv"}) {
        EXPECT_FALSE(Recorder::holdForSave(name)) << name;
        EXPECT_FALSE(other.start(name, {})) << name;
    }
    testkit::writeFile("real/long-1.csv", "earlier");
    ASSERT_TRUE(other.start("link/long-1.csv", {}));
    otherFeed.offer(numberedFrames(0, 10));
    other.stop();
    drive->setRate(1e9);
    CompletingFiles::instance().wait();
    drive.reset();
    EXPECT_EQ(numbersIn("real/long-1.csv"), numbers(0, 10));
    EXPECT_EQ(failures, 0);
}

// The drive takes nothing until the test lets it. The second recording waits for the file meanwhile and holds, as it
// does while its file is chosen, only the newest frames; once its turn has come nothing gives way.
TEST(RecorderWaiting, BehindAFileStillBeingCompletedItHoldsOnlyTheNewestFrames)
{
    constexpr std::uint32_t kLimit = 1000;
    for (const bool stoppedWhileWaiting : {false, true}) {
        const QString name = stoppedWhileWaiting ? "stopped.asc" : "waiting.asc";
        const QString driveFile = "drive-" + name;
        // Before the recorder, so that a failed check leaves no writer behind for it to wait for.
        std::optional<testkit::SlowDrive> drive(std::in_place, name, driveFile, 0);
        FrameFeed feed;
        Recorder recorder(feed, kLimit);
        std::atomic<int> notices = 0;
        std::atomic<quint64> gaveWay = 0;
        std::atomic<bool> toldTheWait = false;
        QObject::connect(
            &recorder, &Recorder::framesGaveWay, &recorder,
            [&](quint64 count, bool waited) {
                gaveWay = count;
                toldTheWait = waited;
                ++notices;
            },
            Qt::DirectConnection);
        ASSERT_TRUE(recorder.start(name, {}));
        feed.offer(numberedFrames(0, 20'000));
        recorder.stop();

        recorder.arm();
        feed.offer(numberedFrames(100'000, 300));
        ASSERT_TRUE(recorder.start(name, {}));
        for (std::uint32_t first = 200'000; first < 205'000; first += 100)
            feed.offer(numberedFrames(first, 100));
        EXPECT_EQ(feed.frames.size(), static_cast<int>(kLimit)) << name.toStdString();
        if (stoppedWhileWaiting)
            recorder.stop();
        drive->setRate(1e9);
        if (!stoppedWhileWaiting) {
            ASSERT_TRUE(testkit::eventually([&] { return notices == 1; }));
            feed.offer(numberedFrames(300'000, 3 * kLimit));
            recorder.stop();
        }
        CompletingFiles::instance().wait();
        drive.reset();

        EXPECT_EQ(notices, 1) << name.toStdString();
        EXPECT_EQ(gaveWay, 300 + 5000 - kLimit) << name.toStdString();
        EXPECT_TRUE(toldTheWait) << name.toStdString();
        const QByteArrayList files = ascFilesOf(driveFile);
        ASSERT_EQ(files.size(), 2) << name.toStdString();
        EXPECT_EQ(completeAscIdentifiers("first-" + name, files[0]), numbers(0, 20'000));
        std::vector<std::uint32_t> expected = numbers(205'000 - kLimit, kLimit);
        if (!stoppedWhileWaiting) {
            const std::vector<std::uint32_t> after = numbers(300'000, 3 * kLimit);
            expected.insert(expected.end(), after.begin(), after.end());
        }
        EXPECT_EQ(completeAscIdentifiers("second-" + name, files[1]), expected);
    }
}

// The first recording waits for a program to open its named pipe; the second, behind it, says that the frames gave
// way meanwhile. A reader comes, takes the first one's file, and then the second one's.
TEST(RecorderWaiting, SaysWhenTheTimeWentWaitingForAReaderOfTheNamedPipe)
{
    constexpr std::uint32_t kLimit = 1000;
    ASSERT_EQ(mkfifo("pipe.asc", 0600), 0);
    FrameFeed feed;
    Recorder recorder(feed, kLimit);
    std::atomic<int> notices = 0;
    std::atomic<quint64> gaveWay = 0;
    std::atomic<bool> waited = false, forReader = false;
    QObject::connect(
        &recorder, &Recorder::framesGaveWay, &recorder,
        [&](quint64 count, bool wait, bool reader) {
            gaveWay = count;
            waited = wait;
            forReader = reader;
            ++notices;
        },
        Qt::DirectConnection);
    ASSERT_TRUE(recorder.start("pipe.asc", {}));
    feed.offer(numberedFrames(0, 10));
    recorder.stop();
    ASSERT_TRUE(recorder.start("pipe.asc", {}));
    feed.offer(numberedFrames(100, kLimit + 500));
    EXPECT_EQ(notices, 0);
    // The second may open the pipe before the reader has seen the first one's end, or after.
    QByteArray read;
    std::jthread reader([&read] {
        while (read.count("End Triggerblock") < 2) {
            QFile pipe("pipe.asc");
            if (!pipe.open(QIODevice::ReadOnly))
                return;
            read += pipe.readAll();
        }
    });
    ASSERT_TRUE(testkit::eventually([&] { return notices == 1; }));
    recorder.stop();
    CompletingFiles::instance().wait();
    reader.join();
    testkit::writeFile("pipe-read.asc", read);
    const QByteArrayList files = ascFilesOf("pipe-read.asc");
    EXPECT_EQ(gaveWay, 500u);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(forReader);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(completeAscIdentifiers("first.asc", files[0]), numbers(0, 10));
    EXPECT_EQ(completeAscIdentifiers("second.asc", files[1]), numbers(600, kLimit));
}

// Recordings started and stopped in turn behind one stalled file each wait for it, and each would replace it. Together
// they hold no more frames than one: the earlier ones' give way to the newest, and each tells how many gave way.
TEST(RecorderWaiting, TheRecordingsThatWaitForOneFileHoldAtMostTheLimitTogether)
{
    constexpr std::uint32_t kLimit = 1000;
    constexpr std::uint32_t kWaiting = 8;
    constexpr std::uint32_t kEach = 1500;
    std::optional<testkit::SlowDrive> drive(std::in_place, "stalled.asc", "stalled-drive.asc", 0);
    FrameFeed feed;
    Recorder recorder(feed, kLimit);
    std::atomic<quint64> gaveWay = 0;
    QObject::connect(
        &recorder, &Recorder::framesGaveWay, &recorder, [&](quint64 count) { gaveWay += count; }, Qt::DirectConnection);
    ASSERT_TRUE(recorder.start("stalled.asc", {}));
    feed.offer(numberedFrames(0, 20'000));
    recorder.stop();
    for (std::uint32_t n = 1; n <= kWaiting; ++n) {
        ASSERT_TRUE(recorder.start("stalled.asc", {}));
        for (std::uint32_t first = 0; first < kEach; first += 100)
            feed.offer(numberedFrames(n * 100'000 + first, 100));
        recorder.stop();
    }
    drive->setRate(1e9);
    CompletingFiles::instance().wait();
    drive.reset();

    const QByteArrayList files = ascFilesOf("stalled-drive.asc");
    ASSERT_EQ(files.size(), static_cast<qsizetype>(kWaiting + 1));
    EXPECT_EQ(completeAscIdentifiers("first.asc", files[0]), numbers(0, 20'000));
    std::size_t held = 0;
    for (std::uint32_t n = 1; n <= kWaiting; ++n)
        held += completeAscIdentifiers(QString("waited%1.asc").arg(n), files[n]).size();
    EXPECT_LE(held, kLimit);
    // The newest recording keeps its newest frames.
    EXPECT_EQ(completeAscIdentifiers("last.asc", files[kWaiting]),
              numbers(kWaiting * 100'000 + kEach - kLimit, kLimit));
    EXPECT_EQ(gaveWay + held, kWaiting * kEach);
}

// A recorder that goes, as with its window, leaves its writer to complete the file.
TEST(RecorderEnd, TheFileOutlivesTheRecorderAndItsFeed)
{
    std::optional<testkit::SlowDrive> drive(std::in_place, "slow.csv", "slow-drive.csv", 0);
    {
        FrameFeed feed;
        Recorder recorder(feed);
        ASSERT_TRUE(recorder.start("slow.csv", {}));
        feed.offer(numberedFrames(0, 20'000));
    }
    EXPECT_FALSE(CompletingFiles::instance().isEmpty());
    drive->setRate(1e9);
    CompletingFiles::instance().wait();
    ASSERT_TRUE(testkit::eventually([&] { return drive->isDone(); }));
    const auto entries = readLog("slow-drive.csv");
    ASSERT_EQ(entries.size(), 20'000u);
    EXPECT_EQ(entries.back().frame.id(), 19'999u);
}

} // namespace

// Each stop finds the writer somewhere else, also where it completes the file before the stop has returned. Several
// recorders at once, so that the stopping threads are taken off their cores now and then.
TEST(RecorderStress, EveryStoppedFileIsFollowedByCompleted)
{
    constexpr int kThreads = 6;
    constexpr int kRecordings = 300;
    CompletingFiles::instance();
    std::vector<std::jthread> threads;
    std::atomic<int> missing = 0;
    std::atomic<int> stuck = 0;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            FrameFeed feed;
            Recorder recorder(feed);
            std::atomic<int> completions = 0;
            // The receiver holds the recorder a moment, so that a writer's end and the next stop come together.
            QObject::connect(
                &recorder, &Recorder::completed, &recorder,
                [&] {
                    ++completions;
                    std::this_thread::yield();
                },
                Qt::DirectConnection);
            const auto frames = testkit::mixedFrames(3);
            for (int n = 0; n < kRecordings; ++n) {
                const QString name = QString("stress%1-%2.csv").arg(t).arg(n);
                ASSERT_TRUE(recorder.start(name, {}));
                // Every other one stops while the writer waits for frames.
                if (n % 2 == 0) {
                    feed.offer(frames);
                    ASSERT_TRUE(testkit::eventually([&] { return QFile(name).size() > 0 && feed.frames.size() == 0; }));
                }
                recorder.stop();
            }
            if (!testkit::eventually([&] { return completions == kRecordings; }))
                missing += kRecordings - completions;
            stuck += recorder.isCompleting() ? 1 : 0;
        });
    }
    threads.clear();
    CompletingFiles::instance().wait();
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(stuck, 0);
}
