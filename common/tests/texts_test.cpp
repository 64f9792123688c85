#include "common/files.h"
#include "common/hextext.h"
#include "common/numbertext.h"
#include "common/sleep.h"
#include "common/textdecoding.h"
#include "platform/os/language.h"
#include "testing/qtkit/qtkit.h"

#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <thread>

TEST(HexText, ReadsOnlyWhole32BitNumbers)
{
    EXPECT_EQ(text::parseHex("7FF"), 0x7FFu);
    EXPECT_EQ(text::parseHex(" 0Xffffffff "), 0xFFFFFFFFu);
    for (const char* bad : {"", "0x", "-1", "+1", "1 2", "7G", "100000000", "0x0x1"})
        EXPECT_FALSE(text::parseHex(bad)) << bad;
}

TEST(HexText, PairsOddDigitsByTheChosenRule)
{
    using enum text::OddDigits;
    const auto read = [](const char* line, text::OddDigits odd) {
        return text::hexBytes(text::parseHexBytes(line, odd));
    };
    EXPECT_EQ(read("1a b 2233", PairFromEnd), "01 AB 22 33");
    EXPECT_EQ(read("1a b 2233", PairFromLeft), "1A B2 23 03");
    EXPECT_EQ(read("1a b 2233", PadEachGroup), "1A 0B 22 33");
    EXPECT_EQ(read(" ", PairFromLeft), "");
}

TEST(NumberText, DropsTrailingZerosOfTheFractionOnly)
{
    EXPECT_EQ(text::number(1200), "1200");
    EXPECT_EQ(text::number(1200, 0), "1200");
    EXPECT_EQ(text::number(0.1 + 0.2), "0.3");
    EXPECT_EQ(text::number(-1e-9), "0");
}

TEST(TextDecoding, FallsBackByInterfaceLanguage)
{
    EXPECT_EQ(text::decode("\xEF\xBB\xBF车速"), "车速");
    EXPECT_EQ(text::decode("caf\xE9"), "café");
    EXPECT_EQ(text::decodeGbk("\xB3\xB5\xCB\xD9"), "车速");
    os::setLanguage(os::Language::Chinese);
    EXPECT_EQ(text::decode("\xB3\xB5\xCB\xD9"), "车速");
}

TEST(Files, AFailedSaveKeepsTheEarlierFile)
{
    const QString path = testkit::path("list.csv");
    ASSERT_TRUE(files::save(path, "old", files::Access::OwnerOnly));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{10, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const auto result = files::save(path, QByteArray(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(files::load(path), "old");
    EXPECT_FALSE(files::load(testkit::path("missing")));
}

TEST(Sleep, EndsWhenAStopIsRequested)
{
    bool completed = true;
    std::jthread([&](std::stop_token stop) { completed = sleepFor(stop, std::chrono::hours(1)); });
    EXPECT_FALSE(completed);
}
