#include "tarvelon/logs/recorder.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/qtkit.h"

#include <QFile>

using namespace std::chrono_literals;
using testkit::readLog;

namespace {

class RecorderTest : public testing::Test
{
protected:
    RecorderTest()
    {
        QObject::connect(&recorder, &Recorder::writeFailed, [this] { ++failures; });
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
            recorder.stop();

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
    recorder.stop();
    const auto entries = readLog("a.csv");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].frame.idWord, 4u);
    EXPECT_EQ(entries[1].frame.idWord, 5u);
}

TEST(RecorderWaiting, KeepsTheNewestFramesUntilTheFileIsChosenAndSaysHowManyGaveWay)
{
    constexpr std::size_t kLimit = 1000;
    const auto numbered = [](std::uint32_t first, std::uint32_t count) {
        std::vector<Ovix_CANFD_Data> frames(count);
        for (Ovix_CANFD_Data& frame : frames)
            frame.idWord = first++ | ovix::ExtendedBit;
        return frames;
    };
    for (const std::uint32_t waiting : {400u, 1000u, 1700u}) {
        FrameFeed feed;
        Recorder recorder(feed, kLimit);
        std::vector<quint64> notices;
        QObject::connect(&recorder, &Recorder::framesGaveWay, [&](quint64 count) { notices.push_back(count); });

        // A choice that was cancelled leaves neither frames nor a count behind.
        recorder.arm();
        feed.offer(numbered(0, 2 * kLimit));
        recorder.stop();

        recorder.arm();
        for (std::uint32_t first = 0; first < waiting; first += 100)
            feed.offer(numbered(first, 100));
        EXPECT_EQ(feed.frames.size(), static_cast<int>(std::min<std::size_t>(waiting, kLimit))) << waiting;
        ASSERT_TRUE(recorder.start("a.csv", {}));
        // Once the file is chosen, nothing gives way, not even a batch larger than the limit.
        feed.offer(numbered(waiting, 3 * kLimit));
        recorder.stop();

        const std::uint32_t dropped = waiting > kLimit ? waiting - kLimit : 0;
        const std::uint32_t last = waiting + 3 * kLimit;
        const auto entries = readLog("a.csv");
        ASSERT_EQ(entries.size(), last - dropped) << waiting;
        for (std::uint32_t n = dropped; n < last; ++n)
            ASSERT_EQ(entries[n - dropped].frame.id(), n) << waiting;
        EXPECT_EQ(notices, dropped > 0 ? std::vector<quint64>{dropped} : std::vector<quint64>{}) << waiting;
    }
}

TEST_F(RecorderTest, TextReachesTheFileAtOnceAndFollowsTheTimeMode)
{
    const auto frames = testkit::mixedFrames(1);
    ASSERT_TRUE(recorder.start("a.csv", {}));
    feed.offer(frames);
    ASSERT_TRUE(testkit::eventually([] { return readLog("a.csv").size() == 1; }));
    recorder.setDeviceStamps(true);
    feed.offer(frames);
    recorder.stop();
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
    recorder.stop();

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
    recorder.stop();
    EXPECT_TRUE(readLog("next.csv").empty());
}

} // namespace
