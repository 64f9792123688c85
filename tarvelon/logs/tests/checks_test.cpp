#include "tarvelon/logs/fileclaims.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/savebuffer.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/qtkit.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>

using namespace std::chrono_literals;

namespace {

/// As many frames, each carrying its number, counting up from `first`.
std::vector<Ovix_CANFD_Data> counted(std::uint32_t first, std::uint32_t count)
{
    std::vector<Ovix_CANFD_Data> frames(count);
    for (std::uint32_t n = 0; n < count; ++n)
        frames[n].idWord = (first + n) | ovix::ExtendedBit;
    return frames;
}

/// Whether the logs, read one after the other, hold the frames numbered 0 to `count` - 1 in their order.
testing::AssertionResult holdsCountedFrames(const std::vector<QString>& logs, std::uint32_t count)
{
    std::uint32_t next = 0;
    for (const QString& log : logs) {
        for (const LogEntry& entry : testkit::readLog(log)) {
            if (entry.frame.id() != next)
                return testing::AssertionFailure()
                       << "frame " << next << " is " << entry.frame.id() << " in " << log.toStdString();
            ++next;
        }
    }
    if (next != count)
        return testing::AssertionFailure() << next << " of " << count << " frames";
    return testing::AssertionSuccess();
}

/// As a failed file is named.
QString failedName(const QString& file)
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(file));
}

/// How the series' next name comes to lead to the other recording's open file.
enum class Way {
    Link,      ///< A link made before the series comes to the name.
    Renamed,   ///< The other recording's file is renamed to it, and recorded on.
    LinkLater, ///< A link that leads elsewhere when the series looks at the name, and to the file by its opening.
};

struct Meeting {
    const char* name;
    const char* first; ///< The other recording's file.
    const char* met;   ///< Its open file that the series' next name leads to: the first one, or a later one.
    Way way;
};

class AFileOfAnotherRecording : public testing::TestWithParam<Meeting>
{
};

// The series "s.csv" goes on in "s-1.csv", which leads to a file that another recording holds open. It finds the file
// taken, leaves it as it is and fails; the other recording keeps every frame.
TEST_P(AFileOfAnotherRecording, IsLeftAloneByASeriesThatMeetsIt)
{
    const Meeting& meeting = GetParam();
    (void)CompletingFiles::instance().takeFailedFiles();
    FrameFeed otherFeed, feed;
    Recorder other(otherFeed), series(feed);
    std::atomic<int> otherFailures = 0, failures = 0;
    QObject::connect(&other, &Recorder::writeFailed, [&] { ++otherFailures; });
    QObject::connect(&series, &Recorder::writeFailed, [&] { ++failures; });

    ASSERT_TRUE(other.start(meeting.first, {}));
    std::uint32_t offered = 0;
    const auto offerOther = [&](std::uint32_t count) {
        for (const std::uint32_t end = offered + count; offered < end; offered += std::min(10'000u, end - offered))
            otherFeed.offer(counted(offered, std::min(10'000u, end - offered)));
    };
    // A CSV recording past its first million rows has opened its second file.
    offerOther(QString(meeting.met) == meeting.first ? 10 : 1'010'000);
    ASSERT_TRUE(testkit::eventually([&] { return QFile(meeting.met).size() > 0; }, 60s));

    // Where the series' next name leads, and the other recording's file ends up.
    QString met = meeting.met;
    if (meeting.way == Way::Renamed) {
        ASSERT_TRUE(QFile::rename(meeting.met, "s-1.csv"));
        met = "s-1.csv";
    } else if (meeting.way == Way::Link) {
        std::filesystem::create_symlink(meeting.met, "s-1.csv");
    } else {
        // The link's first aim lies in a folder that is there: a series that opened it would record there, not fail.
        ASSERT_TRUE(QDir().mkdir("elsewhere"));
        std::filesystem::create_symlink("elsewhere/s-1.csv", "s-1.csv");
    }
    // Once it has closed its first file and looked at the next name, following the link, the link comes to lead to
    // the other recording's file before the series comes to the table.
    std::atomic<int> takes = 0;
    FileClaims::instance().setSeams({.taking = [&] {
        if (++takes == 2 && meeting.way == Way::LinkLater) {
            std::filesystem::create_symlink(meeting.met, "s-1.next");
            std::filesystem::rename("s-1.next", "s-1.csv");
        }
    }});
    ASSERT_TRUE(series.start("s.csv", {}));
    // Its heading shows that it has its first file.
    ASSERT_TRUE(testkit::eventually([] { return QFile("s.csv").size() > 0; }));
    const std::vector<Ovix_CANFD_Data> rows(10'000);
    for (int round = 0; round < 101; ++round)
        feed.offer(rows);
    series.stop();
    ASSERT_TRUE(testkit::eventually([&] { return !series.isCompleting(); }, 60s));
    FileClaims::instance().setSeams({});
    EXPECT_GE(takes, 2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(), QStringList{failedName("s-1.csv")});
    EXPECT_GE(testkit::readLog("s.csv").size(), 1'000'000u);
    EXPECT_FALSE(QFile::exists("elsewhere/s-1.csv"));

    offerOther(10);
    other.stop();
    CompletingFiles::instance().wait();
    EXPECT_EQ(otherFailures, 0);
    EXPECT_EQ(testkit::incompleteness(met), "");
    // Its files in their order.
    std::vector<QString> logs{met};
    if (QString(meeting.met) != meeting.first)
        logs.insert(logs.begin(), meeting.first);
    EXPECT_TRUE(holdsCountedFrames(logs, offered));
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Meetings, AFileOfAnotherRecording,
                         testing::Values(Meeting{"ItsFirstFile", "other.asc", "other.asc", Way::Link},
                                         Meeting{"ALaterFileOfItsSeries", "r.csv", "r-1.csv", Way::Link},
                                         Meeting{"ItsFileRenamedToTheNextName", "o.csv", "o.csv", Way::Renamed},
                                         Meeting{"OnceTheSeriesHasLookedAtItsNextName", "other.asc", "other.asc",
                                                 Way::LinkLater}),
                         [](const testing::TestParamInfo<Meeting>& info) { return std::string(info.param.name); });

// A save's claim on its file ends with the save, whether it put its file in place, as the display's save and an export
// do, or gave up; whether a file was there before or not. Later saves and recordings of the file look past it.
TEST(ASaveThatHasEnded, LeavesItsFileFreeForSavesAndRecordings)
{
    enum class End { Saved, Exported, GaveUp };
    const struct {
        const char* path;
        bool there;
        End end;
    } cases[] = {
        {"saved.asc", false, End::Saved},       {"resaved.csv", true, End::Saved},
        {"exported.csv", false, End::Exported}, {"reexported.csv", true, End::Exported},
        {"untouched.blf", true, End::GaveUp},   {"none.csv", false, End::GaveUp},
    };
    (void)CompletingFiles::instance().takeFailedFiles();
    FrameFeed feed;
    Recorder recorder(feed);
    std::atomic<int> failures = 0;
    QObject::connect(&recorder, &Recorder::writeFailed, [&] { ++failures; });
    for (const auto& c : cases) {
        if (c.there)
            testkit::writeFile(c.path, "earlier");
        {
            const auto hold = Recorder::holdForSave(c.path);
            ASSERT_TRUE(hold) << c.path;
            if (c.end == End::Saved) {
                EXPECT_EQ(saveFrames(*hold, counted(0, 3), {}), SaveStatus::Saved) << c.path;
            } else if (c.end == End::Exported) {
                EXPECT_TRUE(hold->replace([&] { return testkit::writeFile(c.path, "exported"), true; })) << c.path;
            }
        }
        {
            const auto again = Recorder::holdForSave(c.path);
            ASSERT_TRUE(again) << c.path;
            EXPECT_EQ(saveFrames(*again, counted(0, 5), {}), SaveStatus::Saved) << c.path;
        }
        EXPECT_TRUE(holdsCountedFrames({c.path}, 5)) << c.path;
        ASSERT_TRUE(recorder.start(c.path, {})) << c.path;
        feed.offer(counted(0, 7));
        recorder.stop();
        CompletingFiles::instance().wait();
        EXPECT_TRUE(holdsCountedFrames({c.path}, 7)) << c.path;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());
}

// A CSV series that has gone on into many files holds a descriptor for each of its newest files alone, however long it
// records, and none once it has done; its open file stays refused to a save throughout.
TEST(ALongSeries, HoldsADescriptorForItsNewestFilesAlone)
{
    const auto descriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const QString path = QDir::current().absoluteFilePath("s.csv");
    const os::Folder folder(path);
    const auto before = descriptors();
    FileClaims::Choice choice = FileClaims::instance().claimRecording(path, FileLook(path), {});
    ASSERT_TRUE(choice.claim);
    constexpr int kFiles = 300;
    for (int n = 0; n < kFiles; ++n) {
        const QString name = n == 0 ? QStringLiteral("s.csv") : QStringLiteral("s-%1.csv").arg(n);
        ASSERT_TRUE(choice.claim->take(FileLook(folder, name), false)) << n;
        os::WritableFile file(folder, name);
        ASSERT_TRUE(file.isOpen()) << n;
        ASSERT_TRUE(choice.claim->take(FileLook(file.hold(), folder.filePlace(name)), true)) << n;
        EXPECT_FALSE(Recorder::holdForSave(name)) << n;
    }
    EXPECT_LE(descriptors() - before, 70);
    choice.claim->end();
    EXPECT_EQ(descriptors(), before);
    EXPECT_TRUE(Recorder::holdForSave(QStringLiteral("s-%1.csv").arg(kFiles - 1)));
}

} // namespace
