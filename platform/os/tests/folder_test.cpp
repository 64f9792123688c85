#include "platform/os/files.h"
#include "testing/qtkit/qtkit.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

/// The file that `path` leads to.
std::optional<os::FileIdentity> identityOf(const QString& path)
{
    return os::HeldFile(path).identity();
}

} // namespace

// A folder held open is reached under its new name, and a new folder under its old name is another.
TEST(Folder, FollowsItsMove)
{
    ASSERT_TRUE(QDir().mkpath("a"));
    ASSERT_TRUE(QDir().mkpath("other"));
    testkit::writeFile("a/kept.csv", "kept");
    ASSERT_TRUE(QFile::link("../other/later.csv", "a/relative.csv"));
    ASSERT_TRUE(QFile::link("relative.csv", "a/chain.csv"));
    ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath("other/later.csv"), "a/absolute.csv"));
    ASSERT_EQ(mkfifo("a/pipe.csv", 0600), 0);
    const os::Folder folder("a/first.csv");
    ASSERT_TRUE(folder.isOpen());
    const auto moved = folder.identity();
    EXPECT_EQ(folder.pathOf("first.csv"), "a/first.csv");

    ASSERT_TRUE(QDir().rename("a", "b"));
    ASSERT_TRUE(QDir().mkpath("a"));
    testkit::writeFile("a/kept.csv", "new");
    EXPECT_EQ(folder.identity(), moved);
    EXPECT_EQ(folder.identity(), identityOf("b"));
    EXPECT_EQ(folder.pathOf("first.csv"), QDir::current().absoluteFilePath("b/first.csv"));
    // Every look goes where the path in the moved folder leads, links in it read from there.
    for (const char* name : {"kept.csv", "relative.csv", "chain.csv", "absolute.csv", "pipe.csv", "missing.csv"}) {
        EXPECT_EQ(folder.filePlace(name), os::filePlace(QString("b/") + name)) << name;
        EXPECT_EQ(os::HeldFile(folder, name).identity(), identityOf(QString("b/") + name)) << name;
        EXPECT_EQ(folder.isNamedPipe(name), QString(name) == "pipe.csv") << name;
    }
    EXPECT_EQ(folder.filePlace("relative.csv")->folder, identityOf("other"));
    EXPECT_NE(os::HeldFile(folder, "kept.csv").identity(), identityOf("a/kept.csv"));
    EXPECT_FALSE(os::HeldFile(folder, "").identity());
    EXPECT_FALSE(folder.filePlace(""));

    os::WritableFile created(folder, "first.csv");
    ASSERT_TRUE(created.isOpen());
    EXPECT_EQ(created.hold()->identity(), identityOf("b/first.csv"));
    EXPECT_FALSE(QFile::exists("a/first.csv"));
    // A link that leads nowhere yet creates the file where it leads.
    os::WritableFile linked(folder, "relative.csv");
    ASSERT_TRUE(linked.isOpen());
    EXPECT_EQ(linked.hold()->identity(), identityOf("other/later.csv"));
}

// A removed folder takes no file, and its files are named as they were first given.
TEST(Folder, TakesNothingOnceRemoved)
{
    ASSERT_TRUE(QDir().mkpath("gone"));
    const QString given = QDir::current().absoluteFilePath("gone/first.csv");
    const os::Folder folder(given);
    ASSERT_TRUE(folder.isOpen());
    ASSERT_TRUE(QDir().rename("gone", "moved"));
    ASSERT_TRUE(QDir().rmdir("moved"));
    EXPECT_FALSE(os::WritableFile(folder, "first.csv").isOpen());
    EXPECT_EQ(folder.pathOf("first.csv"), given);

    const os::Folder missing("missing/first.csv");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.identity());
    EXPECT_FALSE(os::WritableFile(missing, "first.csv").isOpen());
    EXPECT_FALSE(missing.filePlace("first.csv"));
    EXPECT_EQ(missing.pathOf("first.csv"), "missing/first.csv");
    // A name without a folder lies in the working folder.
    const os::Folder here("first.csv");
    EXPECT_EQ(here.identity(), identityOf("."));
    EXPECT_EQ(here.pathOf("first.csv"), "first.csv");
}
