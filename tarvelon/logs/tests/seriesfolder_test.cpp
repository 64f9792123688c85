#include "tarvelon/logs/recorder.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/qtkit.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

/// This process holds the folder open, or a file in it.
bool holdsOpen(const QString& folder)
{
    const QString path = QDir::current().absoluteFilePath(folder);
    return std::ranges::any_of(testkit::openFiles(),
                               [&](const QString& file) { return file == path || file.startsWith(path + '/'); });
}

class SeriesFolderTest : public testing::Test
{
protected:
    SeriesFolderTest()
    {
        // Those of an earlier test in this process are not this one's.
        CompletingFiles::instance().takeFailedFiles();
        QObject::connect(&recorder, &Recorder::writeFailed, [this] { ++failures; });
    }

    /// Records "a/s.csv" until its file is there, moves the folder to "b", and makes a folder "a" again if `again`.
    void recordAndMove(bool again)
    {
        ASSERT_TRUE(QDir().mkdir("a"));
        ASSERT_TRUE(recorder.start("a/s.csv", {}));
        ASSERT_TRUE(testkit::eventually([] { return QFile::exists("a/s.csv"); }));
        ASSERT_TRUE(QDir().rename("a", "b"));
        if (again) {
            ASSERT_TRUE(QDir().mkdir("a"));
        }
    }

    /// 1,010,000 data rows, which go on in a second file.
    void offerPastTheFirstFile()
    {
        const std::vector<Ovix_CANFD_Data> frames(10'000);
        for (int round = 0; round < 101; ++round)
            feed.offer(frames);
    }

    std::atomic<int> failures = 0;
    FrameFeed feed;
    Recorder recorder{feed};
};

} // namespace

// The later files go beside the file being written, in the folder where it lies now, and never into a new folder under
// the old name.
TEST_F(SeriesFolderTest, ACsvSeriesGoesOnInItsMovedFolder)
{
    for (const bool again : {false, true}) {
        recordAndMove(again);
        // The table knows the later files where they will be created.
        EXPECT_FALSE(Recorder::holdForSave("b/s-1.csv")) << again;
        EXPECT_TRUE(Recorder::holdForSave("a/s-1.csv")) << again;
        offerPastTheFirstFile();
        recorder.stop();
        CompletingFiles::instance().wait();
        EXPECT_EQ(failures, 0) << again;
        // The folder is let go with the series' last file.
        EXPECT_FALSE(holdsOpen("b")) << again;
        const std::size_t first = testkit::readLog("b/s.csv").size();
        EXPECT_GT(first, 1'000'000u) << again;
        EXPECT_EQ(first + testkit::readLog("b/s-1.csv").size(), 1'010'000u) << again;
        EXPECT_FALSE(QFile::exists("a/s-1.csv")) << again;
        ASSERT_TRUE(QDir("a").removeRecursively() || !again);
        ASSERT_TRUE(QDir("b").removeRecursively());
    }
}

// A later file that cannot be made is named where the user finds it: in the folder as it is called now.
TEST_F(SeriesFolderTest, AFailedLaterFileIsNamedInItsMovedFolder)
{
    recordAndMove(true);
    ASSERT_TRUE(QDir().mkdir("b/s-1.csv"));
    offerPastTheFirstFile();
    ASSERT_TRUE(testkit::eventually([this] { return failures == 1; }));
    recorder.stop();
    CompletingFiles::instance().wait();
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
              QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath("b/s-1.csv"))});
    EXPECT_GT(testkit::readLog("b/s.csv").size(), 1'000'000u);
    EXPECT_FALSE(QFile::exists("a/s-1.csv"));
}

// The folder is moved, and a new one made under its name, between the choice's look and the writer's opening of the
// folder: the choice holds the moved folder's place, so the new folder gets no file, and the recording fails.
TEST_F(SeriesFolderTest, AFolderMadeUnderTheChosenNameAsTheChoiceIsMadeGetsNoFile)
{
    ASSERT_TRUE(QDir().mkdir("a"));
    FileClaims::instance().setSeams({.looked = [](const QString&) {
        (void)QDir().rename("a", "b");
        (void)QDir().mkdir("a");
    }});
    const bool started = static_cast<bool>(recorder.start("a/s.csv", {}));
    FileClaims::instance().setSeams({});
    ASSERT_TRUE(started);
    feed.offer(std::vector<Ovix_CANFD_Data>(10));
    ASSERT_TRUE(testkit::eventually([this] { return failures == 1; }));
    recorder.stop();
    CompletingFiles::instance().wait();
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(),
              QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath("a/s.csv"))});
    EXPECT_FALSE(QFile::exists("a/s.csv"));
    EXPECT_FALSE(QFile::exists("b/s.csv"));
}
