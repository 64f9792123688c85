#include "tarvelon/channel/tests/channelfixture.h"
#include "testing/logkit/logkit.h"

#include <QDateTime>
#include <QFileDialog>
#include <QLineEdit>

namespace {

using namespace std::chrono_literals;

std::int64_t now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::int64_t wholeSecond(std::int64_t epochMilliseconds)
{
    return epochMilliseconds - epochMilliseconds % 1000;
}

/// Recordings of ASC and BLF files in the channel's window and in the merge window. Where a time passes, it passes for
/// more than a second, so that an ASC date line cannot hide it.
class RecordingStartTest : public ChannelWindowTest
{
protected:
    void SetUp() override
    {
        ChannelWindowTest::SetUp();
        merged = std::make_unique<ChannelWidget>(kMergeWindowKind);
        merged->show();
    }

    void TearDown() override
    {
        merged.reset();
        ChannelWindowTest::TearDown();
    }

    struct Round {
        ChannelWidget* recording;
        QString path;
    };
    /// Each window in each format. The merge window's recording holds the channel's frames.
    std::vector<Round> rounds()
    {
        std::vector<Round> all;
        for (ChannelWidget* recording : {window.get(), merged.get()}) {
            for (const QString format : {"asc", "blf"})
                all.push_back({recording, QString(recording == window.get() ? "channel." : "merged.") + format});
        }
        return all;
    }

    static SwitchButton& recordSwitch(ChannelWidget& recording)
    {
        return testkit::child<SwitchButton>(recording, "realTimeSaveSwitch");
    }

    static void stopRecording(ChannelWidget& recording)
    {
        testkit::click(recordSwitch(recording));
        ASSERT_TRUE(testkit::waitFor([&] { return !recording.isRealTimeSaving() && !recording.isCompletingFile(); }));
    }

    /// Receives one frame and gives the time at which the channel received it.
    std::int64_t receiveOne()
    {
        receive({sim::Frame::classic(0x123, {0x11})});
        return pipeline().display.scrollFrames().back().receiveTime.epochMilliseconds();
    }

    static void waitSecondPast(std::int64_t moment)
    {
        ASSERT_TRUE(testkit::waitFor([&] { return now() > moment + 1100; }));
    }

    /// The file states `received` as its start and places its one frame there.
    static void expectStart(const QString& path, std::int64_t received)
    {
        if (path.endsWith("blf")) {
            const testkit::StatedTimes times = testkit::statedTimes(path);
            EXPECT_NEAR(times.start, received, 2) << path.toStdString();
            ASSERT_EQ(times.frames.size(), 1u) << path.toStdString();
            EXPECT_NEAR(times.frames[0], received, 2) << path.toStdString();
        } else {
            EXPECT_EQ(testkit::ascStart(path).toMSecsSinceEpoch(), wholeSecond(received)) << path.toStdString();
            EXPECT_EQ(testkit::readLog(path).size(), 1u) << path.toStdString();
        }
    }

    std::unique_ptr<ChannelWidget> merged;
};

TEST_F(RecordingStartTest, AFileChosenAfterTheFirstFrameStatesItsReceiveTime)
{
    for (const auto& [recording, path] : rounds()) {
        std::int64_t received = 0;
        dialogs.onNext<QFileDialog>([&](QFileDialog& dialog) {
            received = receiveOne();
            if (recording == merged.get()) {
                const FrameQueue& queue = testkit::child<ChannelPipeline>(*merged).saveFeed.frames;
                EXPECT_TRUE(testkit::waitFor([&] { return queue.size() == 1; })) << path.toStdString();
            }
            waitSecondPast(received);
            testkit::child<QLineEdit>(dialog, "fileNameEdit").setText(testkit::path(path));
            static_cast<QDialog&>(dialog).accept();
        });
        testkit::click(recordSwitch(*recording));
        ASSERT_TRUE(testkit::waitFor([&] { return recording->isRealTimeSaving() && QFile::exists(path); }));
        stopRecording(*recording);
        expectStart(path, received);
    }
    EXPECT_EQ(dialogs.messages(), QStringList());
}

TEST_F(RecordingStartTest, AFileOpenedOnAQuietBusStatesItsFirstFramesReceiveTime)
{
    for (const auto& [recording, path] : rounds()) {
        dialogs.chooseFile(testkit::path(path));
        testkit::click(recordSwitch(*recording));
        ASSERT_TRUE(testkit::waitFor([&] { return QFile::exists(path); }));
        waitSecondPast(now());
        const std::int64_t received = receiveOne();
        stopRecording(*recording);
        expectStart(path, received);
    }
}

TEST_F(RecordingStartTest, AFileWithoutFramesStatesItsOpening)
{
    for (const auto& [recording, path] : rounds()) {
        const std::int64_t before = now();
        dialogs.chooseFile(testkit::path(path));
        testkit::click(recordSwitch(*recording));
        ASSERT_TRUE(testkit::waitFor([&] { return QFile::exists(path); }));
        stopRecording(*recording);
        const std::int64_t after = now();

        if (path.endsWith("blf")) {
            const testkit::StatedTimes times = testkit::statedTimes(path);
            EXPECT_GE(times.start, before) << path.toStdString();
            EXPECT_LE(times.start, after) << path.toStdString();
            EXPECT_TRUE(times.frames.empty()) << path.toStdString();
        } else {
            const std::int64_t start = testkit::ascStart(path).toMSecsSinceEpoch();
            EXPECT_GE(start, wholeSecond(before)) << path.toStdString();
            EXPECT_LE(start, after) << path.toStdString();
            EXPECT_EQ(testkit::incompleteness(path), QString()) << path.toStdString();
        }
    }
}

} // namespace
