#include "tarvelon/logs/recorder.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/qtkit.h"

#include <QDateTime>
#include <QFile>

namespace {

std::int64_t now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

/// A frame received at that moment, whose device stamp tells another time altogether.
Ovix_CANFD_Data receivedAt(std::int64_t epochMilliseconds, std::uint8_t errorMarker = 0)
{
    return {.idWord = 0x123,
            .length = 1,
            .errorMarker = errorMarker,
            .data = {0x11},
            .timeStamp = 77'000'000,
            .receiveTime = ReceiveTime::fromEpochMilliseconds(epochMilliseconds)};
}

std::int64_t wholeSecond(std::int64_t epochMilliseconds)
{
    return epochMilliseconds - epochMilliseconds % 1000;
}

class RecordingStart : public testing::Test
{
protected:
    FrameFeed feed;
    Recorder recorder{feed};
};

TEST_F(RecordingStart, IsTheReceiveTimeOfTheFirstWrittenFrame)
{
    constexpr std::int64_t kLater = 1500;
    struct Case {
        const char* what;
        std::int64_t first; ///< Milliseconds from the file's opening to the first frame.
        bool waiting;       ///< The frames came while the file was chosen.
        bool errorBefore;   ///< An error frame came a second before the first, and is no part of ASC or BLF.
        bool gaveWay;       ///< Two frames came before the first, and gave way while the file was chosen.
        bool deviceStamps;
    };
    // Holds no more than the two frames that the file states, so that those before them give way.
    Recorder holdingTwo(feed, 2);
    for (const auto& [what, first, waiting, errorBefore, gaveWay, deviceStamps] :
         {Case{"a file chosen after the first frame", -3200, true, false, false, false},
          Case{"a file opened on a quiet bus", 2300, false, false, false, false},
          Case{"an error frame first", -3200, true, true, false, false},
          Case{"the frames before the first gave way", -3200, true, false, true, false},
          Case{"device stamps shown", 2300, false, false, false, true}}) {
        for (const QString path : {"start.asc", "start.blf"}) {
            const std::int64_t received = now() + first;
            std::vector<Ovix_CANFD_Data> frames{receivedAt(received), receivedAt(received + kLater)};
            if (errorBefore)
                frames.insert(frames.begin(), receivedAt(received - 1000, 1));
            if (gaveWay)
                frames.insert(frames.begin(), {receivedAt(received - 2000), receivedAt(received - 1000)});

            Recorder& used = gaveWay ? holdingTwo : recorder;
            used.arm();
            if (waiting)
                feed.offer(frames);
            ASSERT_TRUE(used.start(path, {.deviceStamps = deviceStamps}));
            if (!waiting)
                feed.offer(frames);
            used.stop();
            CompletingFiles::instance().wait();

            const std::string context = what + (" in " + path.toStdString());
            if (path.endsWith("blf")) {
                const testkit::StatedTimes times = testkit::statedTimes(path);
                EXPECT_NEAR(times.start, received, 2) << context;
                ASSERT_EQ(times.frames.size(), 2u) << context;
                EXPECT_NEAR(times.frames[0], received, 2) << context;
                EXPECT_NEAR(times.frames[1], received + kLater, 2) << context;
                continue;
            }
            EXPECT_EQ(testkit::ascStart(path).toMSecsSinceEpoch(), wholeSecond(received)) << context;
            const QByteArrayList lines = testkit::readFile(path).split('\n');
            ASSERT_EQ(lines.size(), 7) << context;
            EXPECT_TRUE(lines[3].startsWith("0.000000\t1\t123\tRx\td\t1\t11 00")) << context;
            EXPECT_TRUE(lines[4].startsWith("1.500000\t")) << context;
            // Replayed, the first frame shows at the second in which it came.
            const auto replayed = testkit::readLog(path);
            ASSERT_EQ(replayed.size(), 2u) << context;
            const auto clockText = [](std::int64_t time) {
                return QDateTime::fromMSecsSinceEpoch(time).toString("hh:mm:ss.zzz").toStdString();
            };
            EXPECT_EQ(clockText(std::int64_t(replayed[0].frame.timeStamp)), clockText(wholeSecond(received)))
                << context;
        }
    }
}

TEST_F(RecordingStart, OfAFileWithoutFramesIsItsOpening)
{
    for (const QString path : {"empty.asc", "empty.blf"}) {
        recorder.arm();
        // Error frames are no part of ASC or BLF.
        feed.offer(std::vector{receivedAt(now() - 5000, 1)});
        const std::int64_t before = now();
        ASSERT_TRUE(recorder.start(path, {}));
        ASSERT_TRUE(testkit::eventually([&] { return QFile::exists(path); }));
        recorder.stop();
        CompletingFiles::instance().wait();
        const std::int64_t after = now();

        EXPECT_EQ(testkit::incompleteness(path), QString()) << path.toStdString();
        if (path.endsWith("blf")) {
            const testkit::StatedTimes times = testkit::statedTimes(path);
            EXPECT_GE(times.start, before);
            EXPECT_LE(times.start, after);
            EXPECT_TRUE(times.frames.empty());
            continue;
        }
        const std::int64_t start = testkit::ascStart(path).toMSecsSinceEpoch();
        EXPECT_GE(start, wholeSecond(before));
        EXPECT_LE(start, after);
        EXPECT_EQ(testkit::readFile(path).count('\n'), 4);
    }
}

} // namespace
