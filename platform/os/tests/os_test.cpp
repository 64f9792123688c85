#include "platform/os/application.h"
#include "platform/os/files.h"
#include "platform/os/language.h"
#include "platform/os/library.h"
#include "platform/os/networkcards.h"
#include "platform/os/program.h"
#include "testing/qtkit/qtkit.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(Program, StartsAProgramByItsWindowsName)
{
    EXPECT_FALSE(os::startProgram("Tool.exe"));

    const QString tool = testkit::writeFile("Tool", "#!/bin/sh\necho \"$1\" > started\n");
    EXPECT_FALSE(os::startProgram("Tool.exe")) << "not executable yet";
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(os::startProgram("Tool.exe", {"a b"}));
    EXPECT_TRUE(testkit::waitFor([] { return testkit::readFile("started") == "a b\n"; }));
}

TEST(BrokenPipes, FailAWriteAndLeaveTheProgramRunning)
{
    std::signal(SIGPIPE, SIG_DFL);
    os::ignoreBrokenPipes();
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
}

TEST(Library, LoadsFromTheProgramDirectoryOnly)
{
    os::Library library;
    EXPECT_FALSE(library.load("libc.so.6"));

    Dl_info cLibrary{};
    ASSERT_TRUE(dladdr(dlsym(RTLD_DEFAULT, "gnu_get_libc_version"), &cLibrary));
    ASSERT_TRUE(QFile::link(cLibrary.dli_fname, os::programFile("libsample.so")));
    ASSERT_TRUE(library.load("Sample.dll"));

    int (*absolute)(int) = nullptr;
    ASSERT_TRUE(library.resolve(absolute, "abs"));
    EXPECT_EQ(absolute(-3), 3);
    library.unload();
    EXPECT_FALSE(library.resolve(absolute, "abs"));
}

TEST(Language, SwitchesQtsOwnButtonsBothWays)
{
    const auto cancelText = [] {
        return QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Cancel).button(QMessageBox::Cancel)->text();
    };
    os::setLanguage(os::Language::Chinese);
    EXPECT_EQ(cancelText(), "取消");
    os::setLanguage(os::Language::English);
    EXPECT_EQ(cancelText(), "Cancel");
}

TEST(Fonts, WindowsFacesBecomeASansFaceWithChineseGlyphs)
{
    for (const QFont& font : {QFont(), QFont("SimSun"), QFont("微软雅黑")})
        EXPECT_EQ(QFontInfo(font).family(), "Noto Sans CJK SC");
    EXPECT_EQ(QFont().pointSize(), 9);
}

TEST(NetworkCards, ListLoopbackLast)
{
    const auto cards = os::networkCards();
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_TRUE(cards.last().address.startsWith("127."));
}

// Names that lead to one file give one identity and one place, also before the file exists.
TEST(Files, OneFileWhateverItsName)
{
    ASSERT_TRUE(QDir().mkpath("real/sub"));
    ASSERT_TRUE(QFile::link("real/sub", "lsub"));
    ASSERT_TRUE(QFile::link("real", "link"));
    ASSERT_TRUE(QFile::link("real/later.csv", "dangling.csv"));
    ASSERT_TRUE(QFile::link("dangling.csv", "chain.csv"));
    const auto real = os::HeldFile("real").identity();
    ASSERT_TRUE(real);
    const std::pair<const char*, os::FilePlace> places[] = {
        {"real/a.csv", {*real, "a.csv"}},
        {"link/a.csv", {*real, "a.csv"}},
        {"lsub/../a.csv", {*real, "a.csv"}},
        {"./link/sub/../a.csv", {*real, "a.csv"}},
        {"dangling.csv", {*real, "later.csv"}},
        {"chain.csv", {*real, "later.csv"}},
        {"real/sub/a.csv", {*os::HeldFile("real/sub").identity(), "a.csv"}},
    };
    for (const auto& [path, place] : places)
        EXPECT_EQ(os::filePlace(path), place) << path;
    EXPECT_FALSE(os::filePlace("missing/a.csv"));
    EXPECT_FALSE(os::HeldFile("real/a.csv").identity());
    EXPECT_FALSE(os::HeldFile("").identity());

    testkit::writeFile("real/a.csv", "a");
    ASSERT_EQ(link("real/a.csv", "hard.csv"), 0);
    const auto identity = os::HeldFile("real/a.csv").identity();
    ASSERT_TRUE(identity);
    for (const char* path : {"link/a.csv", "lsub/../a.csv", "hard.csv"})
        EXPECT_EQ(os::HeldFile(path).identity(), identity) << path;
    EXPECT_NE(os::HeldFile("real/sub").identity(), identity);
}

// A drive gives the number of a deleted file to a later one; where it keeps the moment of creation, that tells them
// apart, and where it does not, the number alone decides as before.
TEST(Files, ALaterFileWithTheNumberOfADeletedOneIsAnother)
{
    testkit::writeFile("deleted.csv", "a");
    const auto deleted = os::HeldFile("deleted.csv").identity();
    ASSERT_TRUE(deleted);
    ASSERT_TRUE(QFile::remove("deleted.csv"));
    std::optional<os::FileIdentity> later;
    for (int i = 0; i < 100 && !(later && later->number == deleted->number); ++i) {
        const QString name = QString("later-%1.csv").arg(i);
        testkit::writeFile(name, "b");
        later = os::HeldFile(name).identity();
    }
    os::FileIdentity unknownBirth = *deleted;
    unknownBirth.born = 0;
    EXPECT_EQ(unknownBirth, *deleted);
    EXPECT_EQ(*deleted, unknownBirth);
    if (!later || later->number != deleted->number || deleted->born == 0)
        GTEST_SKIP() << "This drive gave the number to no later file, or keeps no moment of creation";
    EXPECT_NE(*later, *deleted);
}

// A held file keeps its number while it is held, also once it has no name left, which it knows.
TEST(Files, AHeldFileKeepsItsNumberWithoutAName)
{
    testkit::writeFile("held.csv", "a");
    const os::HeldFile held("held.csv");
    const auto identity = held.identity();
    ASSERT_TRUE(identity);
    EXPECT_TRUE(held.isNamed());
    ASSERT_TRUE(QFile::remove("held.csv"));
    EXPECT_FALSE(held.isNamed());
    EXPECT_EQ(held.identity(), identity);
    for (int i = 0; i < 100; ++i) {
        const QString name = QString("after-%1.csv").arg(i);
        testkit::writeFile(name, "b");
        EXPECT_NE(os::HeldFile(name).identity()->number, identity->number) << name.toStdString();
    }
    EXPECT_FALSE(os::HeldFile("missing.csv").isNamed());
}

// The file is opened as it is, and emptied only when asked; what its name leads to later does not change it.
TEST(Files, AWritableFileIsEmptiedOnlyWhenAsked)
{
    testkit::writeFile("kept.csv", "earlier");
    {
        os::WritableFile file("kept.csv");
        ASSERT_TRUE(file.isOpen());
        EXPECT_EQ(file.hold()->identity(), os::HeldFile("kept.csv").identity());
        const auto before = file.hold()->identity();
        ASSERT_TRUE(QFile::rename("kept.csv", "moved.csv"));
        EXPECT_EQ(file.hold()->identity(), before);
    }
    EXPECT_EQ(testkit::readFile("moved.csv"), "earlier");
    os::WritableFile file("moved.csv");
    ASSERT_TRUE(file.empty());
    EXPECT_EQ(testkit::readFile("moved.csv"), "");
    EXPECT_FALSE(os::WritableFile("missing/a.csv").isOpen());
}

// A plain file is lost once no name leads to it, however it went; a named pipe whose name went still has its reader.
TEST(Files, AnOpenFileIsRemovedOnceNoNameLeadsToIt)
{
    testkit::writeFile("a.csv", "");
    testkit::writeFile("b.csv", "");
    const int removed = os::WritableFile("a.csv").release();
    const int replaced = os::WritableFile("b.csv").release();
    ASSERT_GE(removed, 0);
    ASSERT_GE(replaced, 0);
    ASSERT_EQ(link("a.csv", "hard.csv"), 0);
    ASSERT_TRUE(QFile::rename("a.csv", "renamed.csv"));
    ASSERT_TRUE(QFile::remove("hard.csv"));
    EXPECT_FALSE(os::isRemoved(removed));
    EXPECT_FALSE(os::isRemoved(replaced));
    ASSERT_TRUE(QFile::remove("renamed.csv"));
    testkit::writeFile("other.csv", "");
    ASSERT_EQ(rename("other.csv", "b.csv"), 0);
    EXPECT_TRUE(os::isRemoved(removed));
    EXPECT_TRUE(os::isRemoved(replaced));
    EXPECT_FALSE(os::isRemoved(-1));

    ASSERT_EQ(mkfifo("pipe.csv", 0600), 0);
    const int reader = open("pipe.csv", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int pipe = os::WritableFile("pipe.csv").release();
    ASSERT_GE(pipe, 0);
    ASSERT_TRUE(QFile::remove("pipe.csv"));
    EXPECT_FALSE(os::isRemoved(pipe));
    for (const int descriptor : {removed, replaced, reader, pipe})
        close(descriptor);
}
