#include "platform/binlog/binlog.h"
#include "testing/kit/mutator.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace binlog;

namespace {

constexpr char kPath[] = "log.blf";
constexpr SystemTime kNewYearsEve{2026, 12, 4, 31, 23, 59, 58, 0};

std::string load()
{
    std::ifstream file(kPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void store(const std::string& bytes)
{
    std::ofstream(kPath, std::ios::binary) << bytes;
}

std::uint64_t field(const std::string& bytes, std::size_t offset, int width)
{
    std::uint64_t value = 0;
    while (width-- > 0)
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + width));
    return value;
}

OwnedHandle create(int level)
{
    OwnedHandle file(BLCreateFile(kPath, GENERIC_WRITE));
    EXPECT_TRUE(BLSetApplication(file.get(), 6, 1, 0, 1) && BLSetMeasurementStartTime(file.get(), kNewYearsEve) &&
                BLSetWriteOptions(file.get(), level, 0));
    return file;
}

/// Messages numbered by their identifiers, each followed by a text that needs padding.
void writeNumbered(Handle file, std::uint32_t count)
{
    for (std::uint32_t id = 0; id < count; ++id) {
        ASSERT_TRUE(BLWriteObject(file, CanFdMessage64{.id = id}));
        ASSERT_TRUE(BLWriteObject(file, AppText{.text = std::string_view("abc").substr(0, id % 4)}));
    }
}

/// How many messages can be read; they must be numbered without a gap.
std::uint32_t readNumbered(bool checkNumbers = true)
{
    const OwnedHandle file(BLCreateFile(kPath, GENERIC_READ));
    std::uint32_t count = 0;
    for (ObjectHeaderBase base; BLPeekObject(file.get(), base);) {
        CanFdMessage64 message;
        AppText text;
        if (BLReadObjectSecure(file.get(), message)) {
            EXPECT_TRUE(!checkNumbers || message.id == count);
            ++count;
        } else if (!BLReadObjectSecure(file.get(), text) && !BLSkipObject(file.get())) {
            break;
        }
    }
    return count;
}

TEST(Binlog, PutsEveryFieldInItsPlace)
{
    OwnedHandle file = create(0);
    BLWriteObject(file.get(), AppTrigger{{.timeStamp = 2'500'000'000}});
    BLWriteObject(file.get(), CanMessage{{.timeStamp = 7}, 3, 0x81, 2, 0x80000123, {0xAA, 0xBB}});
    BLWriteObject(file.get(), AppText{.text = "All objects written..."});
    BLWriteObject(file.get(), CanFdMessage64{{}, 4, 9, 12, 0x456, 0x3000, 1, {0xCC}});
    ASSERT_TRUE(BLCloseHandle(file.release()));

    const std::string bytes = load();
    constexpr std::size_t kContainer = 144, trigger = kContainer + 32, classic = trigger + 56, text = classic + 48,
                          fd = text + 70 + 2, end = fd + 136;
    ASSERT_EQ(bytes.size(), end);
    EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(kContainer, 4) + bytes.substr(fd, 4), "LOGGLOBJLOBJ");
    EXPECT_EQ(bytes.substr(text + 48, 22), "All objects written...");
    // clang-format off
    const struct { std::size_t offset; int width; std::uint64_t value; } fields[] = {
        {4, 4, 144}, {8, 4, 0x01000106}, {16, 8, end}, {24, 8, end}, {32, 4, 4}, {40, 2, 2026}, {52, 2, 58},
        {56, 2, 2027}, {58, 2, 1}, {60, 2, 5}, {62, 2, 1}, {64, 6, 0}, {70, 2, 500},
        {kContainer + 4, 2, 16}, {kContainer + 8, 4, end - kContainer}, {kContainer + 12, 4, 10}, {kContainer + 16, 8, 0},
        {kContainer + 24, 8, end - trigger},
        {trigger + 4, 2, 32}, {trigger + 6, 2, 1}, {trigger + 8, 4, 56}, {trigger + 12, 4, 5}, {trigger + 16, 8, 2},
        {classic + 12, 4, 1}, {classic + 24, 8, 7}, {classic + 32, 2, 3}, {classic + 34, 1, 0x81}, {classic + 35, 1, 2},
        {classic + 36, 4, 0x80000123}, {classic + 40, 8, 0xBBAA},
        {text + 8, 4, 70}, {text + 12, 4, 65}, {text + 40, 4, 22},
        {fd + 8, 4, 136}, {fd + 12, 4, 101}, {fd + 32, 4, 0x0C0904}, {fd + 36, 4, 0x456}, {fd + 44, 4, 0x3000},
        {fd + 66, 1, 1}, {fd + 72, 2, 0xCC},
    };
    // clang-format on
    for (const auto& [offset, width, value] : fields)
        EXPECT_EQ(field(bytes, offset, width), value) << "at " << offset;
}

TEST(Binlog, ReadsObjectsThatSpanContainers)
{
    for (const int level : {0, 6}) {
        writeNumbered(create(level).get(), 5000);
        EXPECT_EQ(readNumbered(), 5000u);
    }
}

TEST(Binlog, ReadsStatisticsAndTextsAndSkipsLongObjects)
{
    {
        const OwnedHandle file = create(6);
        BLWriteObject(file.get(), AppText{.text = std::string(500'001, 'x')});
        BLWriteObject(file.get(), AppText{.source = 3, .text = "note"});
    }
    const OwnedHandle file(BLCreateFile(kPath, GENERIC_READ));
    FileStatistics statistics;
    ASSERT_TRUE(BLGetFileStatisticsEx(file.get(), statistics));
    EXPECT_EQ(statistics.objectCount, 2u);
    EXPECT_EQ(statistics.startTime, kNewYearsEve);

    CanMessage message;
    AppText text;
    EXPECT_FALSE(BLReadObjectSecure(file.get(), message));
    ASSERT_TRUE(BLSkipObject(file.get()) && BLReadObjectSecure(file.get(), text));
    EXPECT_EQ(text.text, "note");
    EXPECT_EQ(text.source, 3u);
    EXPECT_TRUE(BLFreeObject(file.get(), text));
    EXPECT_FALSE(BLSkipObject(file.get()));
}

TEST(Binlog, AFileThatWasNeverClosedIsReadableToItsLastWholeContainer)
{
    const OwnedHandle file = create(6);
    writeNumbered(file.get(), 1500);
    constexpr std::uint32_t kPerContainer = 128 * 1024 / (136 + 48 + 3);
    EXPECT_NEAR(readNumbered(), 2 * kPerContainer, 2);

    const std::string bytes = load();
    store(bytes.substr(0, bytes.size() - 10));
    EXPECT_NEAR(readNumbered(), kPerContainer, 2);
}

TEST(Binlog, DamageEndsTheFile)
{
    for (const int level : {0, 6}) {
        writeNumbered(create(level).get(), level == 0 ? 20 : 1500);
        const std::string bytes = load();
        testkit::Mutator mutator(level);
        for (int round = 0; round < 500; ++round) {
            store(mutator.mutate(bytes));
            readNumbered(false);
        }
    }

    // The check sum keeps the wrong frames of a damaged container from the reader.
    writeNumbered(create(6).get(), 1500);
    std::string bytes = load();
    bytes[bytes.size() * 3 / 4] ^= 0x10;
    store(bytes);
    EXPECT_NEAR(readNumbered(), 700, 2);
}

TEST(Binlog, ReportsFailures)
{
    store("not a log");
    EXPECT_EQ(BLCreateFile(kPath, GENERIC_READ), kInvalidHandle);
    EXPECT_EQ(BLCreateFile("missing/log.blf", GENERIC_WRITE), kInvalidHandle);
    EXPECT_FALSE(BLSetApplication(kInvalidHandle, 6, 1, 0, 1));
    EXPECT_FALSE(BLSetWriteOptions(create(6).get(), 10, 0));

    const Handle full = BLCreateFile("/dev/full", GENERIC_WRITE);
    EXPECT_FALSE(BLWriteObject(full, CanMessage{}));
    EXPECT_FALSE(BLCloseHandle(full));
}

} // namespace
