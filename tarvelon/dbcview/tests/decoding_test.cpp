#include "tarvelon/dbcview/dbctexts.h"
#include "tarvelon/dbcview/receive/replaypace.h"
#include "tarvelon/dbcview/receive/transportlistener.h"
#include "tarvelon/dbcview/signalencoding.h"
#include "testing/dbcviewkit/fixtures.h"

#include <cmath>
#include <limits>

using namespace std::chrono_literals;

TEST(DbcTexts, PhysicalValuesAndMotorolaPositions)
{
    const std::pair<double, const char*> values[] = {{2.99999999999997, "3"},
                                                     {-0.25, "-0.25"},
                                                     {-1e-13, "0"},
                                                     {1.5e-7, "1.5e-07"},
                                                     {0x1p63, "9.22337203685478e+18"}};
    for (const auto& [value, text] : values)
        EXPECT_EQ(formatPhysicalValue(value), text);

    const std::array<uint32_t, 3> positions[] = {{7, 8, 0},  {10, 5, 22}, {23, 16, 24}, {4, 3, 2},
                                                 {3, 12, 8}, {3, 6, 14},  {7, 4, 4}};
    for (const auto& [start, size, position] : positions)
        EXPECT_EQ(motorolaLsbPosition(start, size), position) << start << '|' << size;
}

TEST(SignalEncoding, RoundsAndRefusesWhatTheBitsCannotHold)
{
    DBC::Signal signal;
    const struct {
        uint32_t size;
        char type;
        double factor;
        const char* physical;
        std::optional<uint64_t> bits;
    } cases[] = {
        {16, '+', 0.1, "0.3", 3},    {8, '-', 1, "-2.5", 0xFD}, {8, '-', 1, "-128", 0x80},
        {8, '-', 1, "127.5", {}},    {8, '+', 1, "-1", {}},     {8, '+', 1, "256", {}},
        {8, '+', 0, "1", {}},        {8, '+', 1, "nan", {}},    {8, '+', 1, "none", 0},
        {8, '+', 1, " +255 ", 0xFF}, {8, '+', 1, "-0", 0},      {64, '+', 1, "9223372036854775808", 1ull << 63},
        {64, '-', 1, "-1", ~0ull},
    };
    for (const auto& entry : cases) {
        signal.bitSize = entry.size;
        signal.valueType = DBC::ValueType{entry.type};
        signal.factor = entry.factor;
        EXPECT_EQ(bitsOfPhysical(signal, entry.physical, Bounds::Bits), entry.bits) << entry.physical;
    }

    EXPECT_EQ(bitsOfRawText(signal, " FFFFFFFFFFFFFFFE "), ~1ull);
    EXPECT_EQ(bitsOfRawText(signal, "10000000000000000"), std::nullopt);
    EXPECT_EQ(bitsOfRawText(signal, "none"), 0u);
}

TEST(SignalEncoding, NumbersMeetTheBoundsAndGoOutExactly)
{
    // As doubles, 2^64 - 1 and 2^63 - 1 are 2^64 and 2^63, and the next doubles above or below such a bound lie 4096
    // or 2048 beyond it. A typed number is held to the bounds themselves, and its rounding is what goes out.
    const struct {
        uint32_t size;
        char type;
        const char* minimum;
        const char* maximum;
        const char* entry;
        const char* payload; // empty: refused
    } cases[] = {
        {64, '+', "0", "18446744073709551615", "18446744073709551615", "FFFFFFFFFFFFFFFF"},
        {64, '+', "0", "18446744073709551615", "18446744073709551000", "98FDFFFFFFFFFFFF"},
        {64, '+', "0", "18446744073709551615", "18446744073709549568", "00F8FFFFFFFFFFFF"},
        {64, '+', "0", "18446744073709551615", "18446744073709551616", ""},
        {64, '+', "0", "18446744073709551615", "18446744073709555712", ""},
        {64, '+', "0", "0", "18446744073709551615", "FFFFFFFFFFFFFFFF"},
        {64, '+', "0", "0", "18446744073709551616", ""},
        {64, '+', "0", "1e20", "18446744073709551616", ""},
        {64, '+', "0", "1e20", "99999999999999999999", ""},
        {64, '+', "0", "1e20", "18446744073709555712", ""},
        {64, '-', "-9223372036854775808", "9223372036854775807", "-9223372036854775808", "0000000000000080"},
        {64, '-', "-9223372036854775808", "9223372036854775807", "9223372036854775807", "FFFFFFFFFFFFFF7F"},
        {64, '-', "-9223372036854775808", "9223372036854775807", "9223372036854775806", "FEFFFFFFFFFFFF7F"},
        {64, '-', "-9223372036854775808", "9223372036854775807", "9223372036854775808", ""},
        {64, '-', "-9223372036854775808", "9223372036854775807", "-9223372036854775809", ""},
        {64, '-', "-9223372036854775808", "9223372036854775807", "9223372036854777856", ""},
        {64, '-', "-9223372036854775808", "9223372036854775807", "-9223372036854777856", ""},
        {64, '-', "0", "0", "9223372036854775807", "FFFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "9223372036854775808", ""},
        {64, '-', "-1e19", "1e19", "9223372036854775808", ""},
        {64, '-', "-1e19", "1e19", "-9223372036854777856", ""},
        {64, '+', "0", "9007199254740992", "9007199254740992", "0000000000002000"},
        {64, '+', "0", "9007199254740992", "9007199254740993", ""},
        {64, '-', "-9007199254740992", "0", "-9007199254740992", "000000000000E0FF"},
        {64, '-', "-9007199254740992", "0", "-9007199254740993", ""},
        {64, '-', "-2.5", "2.5", "-2", "FEFFFFFFFFFFFFFF"},
        {64, '-', "-2.5", "2.5", "-3", ""},
        {64, '-', "-2.5", "2.5", "2", "0200000000000000"},
        {64, '-', "-2.5", "2.5", "3", ""},
        {60, '+', "0", "0", "1152921504606846975", "FFFFFFFFFFFFFF0F"},
        {60, '+', "0", "0", "1152921504606846976", ""},
        {54, '-', "0", "0", "-9007199254740992", "0000000000002000"},
        {54, '-', "0", "0", "-9007199254740993", ""},
        {54, '-', "0", "0", "9007199254740991", "FFFFFFFFFFFF1F00"},
        {54, '-', "0", "0", "9007199254740992", ""},
        // Every way of writing a number that the field reads, and one that it reads as 0.
        {64, '-', "0", "0", "+9223372036854775808", ""},
        {64, '-', "0", "0", "009223372036854775808", ""},
        {64, '-', "0", "0", "\t9223372036854775808 ", ""},
        {64, '-', "0", "0", "\u30009223372036854775808\u00A0", ""},
        {64, '-', "0", "0", "\u30009223372036854775807\u00A0", "FFFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "9223372036854775808.0", ""},
        {64, '-', "0", "0", "9.223372036854775808e18", ""},
        {64, '-', "0", "0", "92233720368547758080E-1", ""},
        {64, '-', "0", "0", "0.00000000000000000000009223372036854775808e41", ""},
        {64, '-', "0", "0", "0.00000000000000000000009223372036854775807e41", "FFFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "9.223372036854775807e+18", "FFFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "9223372036854775807.4", "FFFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "9223372036854775807.5", ""},
        {64, '-', "0", "0", "\u22129223372036854775808", "0000000000000080"},
        {64, '-', "0", "0", "\u22129223372036854775809", ""},
        {64, '-', "0", "0", "-9223372036854775808.4", "0000000000000080"},
        {64, '-', "0", "0", "-9223372036854775808.5", ""},
        {64, '-', "0", "0", "0x8000000000000000", "0000000000000000"},
        {64, '-', "0", "0", "0e99999", "0000000000000000"},
        {64, '-', "0", "0", "1e400", ""},
        {64, '+', "0", "0", "1.8446744073709551615e19", "FFFFFFFFFFFFFFFF"},
        {64, '+', "0", "0", "1.8446744073709551616e19", ""},
        {64, '+', "0", "0", "18446744073709551615.5", ""},
        {64, '+', "0", "0", "-0.4", "0000000000000000"},
        {64, '+', "0", "1e20", "18446744073709551616.0", ""},
        {64, '+', "0", "18446744073709551615", "1844674407370955161600e-2", ""},
        // Whole numbers that no double holds, and fractions beside the bounds.
        {64, '-', "0", "0", "9223372036854775806", "FEFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "-9223372036854775807", "0100000000000080"},
        {64, '-', "-9223372036854775808", "9223372036854775807", "-9223372036854775807", "0100000000000080"},
        {64, '+', "0", "0", "18446744073709551614", "FEFFFFFFFFFFFFFF"},
        {64, '+', "0", "18446744073709551615", "18446744073709551614", "FEFFFFFFFFFFFFFF"},
        {64, '+', "0", "0", "9007199254740993", "0100000000002000"},
        {64, '-', "0", "0", "-9007199254740993", "FFFFFFFFFFFFDFFF"},
        {60, '+', "0", "0", "1152921504606846973", "FDFFFFFFFFFFFF0F"},
        {64, '-', "-9223372036854775808", "9223372036854775807", "-9223372036854775808.4999", ""},
        {64, '-', "-9223372036854775808", "9223372036854775807", "-9223372036854775807.5", "0000000000000080"},
        {64, '-', "-9223372036854775808", "9223372036854775807", "-9223372036854775807.4999", "0100000000000080"},
        {64, '-', "0", "0", "-9223372036854775808.4999", "0000000000000080"},
        {53, '+', "0", "9007199254740991", "9007199254740991.4999", ""},
        {53, '+', "0", "9007199254740991", "9007199254740991", "FFFFFFFFFFFF1F00"},
        {53, '+', "0", "9007199254740991", "9007199254740990.5", "FFFFFFFFFFFF1F00"},
        {53, '+', "0", "0", "9007199254740991.4999", "FFFFFFFFFFFF1F00"},
        {8, '-', "-100", "100", "-100.4", ""},
        {8, '-', "-100", "100", "-100.00000000000000000001", ""},
        {8, '-', "-100", "100", "100.00000000000000000001", ""},
        {8, '-', "-100", "100", "99.99999999999999999999", "6400000000000000"},
        {8, '-', "-2.5", "2.5", "2.50000000000000000001", ""},
        {8, '-', "-2.5", "2.5", "-2.49999999999999999999", "FE00000000000000"},
        {32, '-', "0", "0", "2147483647.4999999", "FFFFFF7F00000000"},
        {32, '-', "0", "0", "2147483647.5", ""},
        {32, '-', "0", "0", "-2147483648.4999999", "0000008000000000"},
        {32, '-', "-2147483648", "2147483647", "2147483647.4999999", ""},
        {64, '+', "0", "18446744073709551615", "18446744073709551614.5", "FFFFFFFFFFFFFFFF"},
        {64, '+', "0", "18446744073709551615", "18446744073709551615.4999", "FFFFFFFFFFFFFFFF"},
        {64, '+', "0", "0", "18446744073709551614.4999999999999999999999", "FEFFFFFFFFFFFFFF"},
        {64, '-', "0", "0", "9223372036854775805.5", "FEFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "-9223372036854775806.5", "0100000000000080"},
        // A fraction of up to 15 digits is the bound that its text says; any other bound is its double.
        {8, '-', "-12.7", "12.7", "12.69999999999999999", "0D00000000000000"},
        {8, '-', "-12.7", "12.7", "-12.69999999999999999", "F300000000000000"},
        {8, '-', "-12.7", "12.7", "12.70000000000000001", ""},
        {8, '+', "0.3", "1", "0.29999999999999999", ""},
        {8, '+', "0.30000000000000004", "1", "0.30000000000000004", "0000000000000000"},
        {8, '+', "0.30000000000000004", "1", "0.30000000000000003", ""},
        {64, '+', "0", "1.23456789012345e19", "12345678901234500000", ""},
        // Every form the field reads, for whole numbers that no double holds.
        {64, '-', "0", "0", "\u22129223372036854775807", "0100000000000080"},
        {64, '-', "-9223372036854775808", "0", "\u22129223372036854775808.4999", ""},
        {64, '-', "0", "0", "\u30009223372036854775806\u00A0", "FEFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "\t+9223372036854775806 ", "FEFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "9.223372036854775806e18", "FEFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "92233720368547758060E-1", "FEFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "0.00000000000000000000009223372036854775806e41", "FEFFFFFFFFFFFF7F"},
        {64, '-', "0", "0", "-9223372036854775806.0", "0200000000000080"},
        {64, '+', "0", "0", "1844674407370955161.4e1", "FEFFFFFFFFFFFFFF"},
        {64, '+', "0", "0", "000018446744073709551614.", "FEFFFFFFFFFFFFFF"},
        {64, '+', "0", "0", ".18446744073709551614e20", "FEFFFFFFFFFFFFFF"},
        // Exponents far beyond any number, and digits far beyond a double's, cost no more than their text.
        {64, '+', "0", "0", "1e999999999", ""},
        {64, '+', "0", "0", "1e-999999999", "0000000000000000"},
        {64, '+', "0", "0", "5e-1", "0100000000000000"},
        {64, '+', "0", "0", "1e99999999999999999999", ""},
        {64, '+', "0", "0", "0e99999999999999999999", "0000000000000000"},
        {64, '+', "0", "0", "0.00e-99999999999999999999", "0000000000000000"},
        {64, '+', "0", "0", "1e19", "0000E8890423C78A"},
        {64, '+', "0", "0", "1e20", ""},
    };
    for (const auto& entry : cases) {
        DBC::Signal signal;
        signal.bitSize = entry.size;
        signal.valueType = DBC::ValueType{entry.type};
        signal.factor = 1;
        signal.byteOrder = DBC::ByteOrder::Intel;
        signal.minimum = QByteArray(entry.minimum).toDouble();
        signal.maximum = QByteArray(entry.maximum).toDouble();
        const auto bits = bitsOfPhysical(signal, entry.entry, Bounds::BitsAndRange);
        QByteArray payload;
        if (bits) {
            payload.fill('\0', 8);
            EXPECT_TRUE(encodeSignal(signal, bits.value(), payload));
        }
        EXPECT_EQ(payload.toHex().toUpper().toStdString(), entry.payload)
            << entry.size << entry.type << " [" << entry.minimum << '|' << entry.maximum << "] " << entry.entry;
    }

    DBC::Signal signal;
    signal.bitSize = 64;
    signal.factor = 1;
    signal.maximum = 0x1p63;
    EXPECT_TRUE(areBitsInRange(signal, 1ull << 63));
    EXPECT_FALSE(areBitsInRange(signal, (1ull << 63) + 1)) << "the same double as the bound";
    signal.maximum = 0x1p64;
    EXPECT_TRUE(areBitsInRange(signal, ~0ull));
    signal.valueType = DBC::ValueType::Signed;
    signal.minimum = -0x1p63;
    EXPECT_TRUE(areBitsInRange(signal, 1ull << 63));
    EXPECT_EQ(bitsOfRaw(signal, std::numeric_limits<int64_t>::max()), ~0ull >> 1);
    EXPECT_EQ(bitsOfRaw(signal, std::numeric_limits<int64_t>::min()), 1ull << 63);
    signal.offset = 0.5;
    EXPECT_EQ(bitsOfPhysical(signal, "9223372036854775808", Bounds::Bits), ~0ull >> 1) << "held exactly only as raw";
}

TEST(SignalEncoding, WhatADoubleHoldsGoesOutAsBefore)
{
    // Before, every entry went through its double: held to the range, rounded half away from zero, held to the bits.
    const auto asBefore = [](const DBC::Signal& signal, const QString& text,
                             bool holdsRange) -> std::optional<uint64_t> {
        const double physical = text.toDouble();
        if (holdsRange && !(physical >= signal.minimum && physical <= signal.maximum))
            return std::nullopt;
        const double raw = std::round(signal.physicalToRawValue(physical));
        const bool isSigned = signal.valueType == DBC::ValueType::Signed;
        const double lowest = isSigned ? -std::ldexp(1, static_cast<int>(signal.bitSize) - 1) : 0;
        const double beyond = std::ldexp(1, static_cast<int>(signal.bitSize) - (isSigned ? 1 : 0));
        if (!(raw >= lowest && raw < beyond))
            return std::nullopt;
        const uint64_t mask = signal.bitSize == 64 ? ~0ull : (1ull << signal.bitSize) - 1;
        return static_cast<uint64_t>(static_cast<int64_t>(raw)) & mask;
    };
    const char* const texts[] = {"0",
                                 "-0",
                                 "1",
                                 "-1",
                                 "0.5",
                                 "-0.5",
                                 "1.5",
                                 "-2.5",
                                 "0.1",
                                 "0.3",
                                 "12.7",
                                 "-12.7",
                                 "-5.4",
                                 "-100.25",
                                 "-100.5",
                                 "100.4",
                                 "-100",
                                 "100",
                                 "127.5",
                                 "-128.5",
                                 "255",
                                 "256",
                                 "65535.5",
                                 "2147483647",
                                 "-2147483648.5",
                                 "4503599627370495.5",
                                 "9007199254740991",
                                 "-9007199254740992",
                                 "9007199254740992",
                                 "1e3",
                                 "-2.5E1",
                                 "\u221242.5",
                                 "\u300042 ",
                                 "none",
                                 "nan",
                                 "inf"};
    const struct {
        uint32_t size;
        char type;
        double factor;
        double offset;
    } signals[] = {{8, '-', 1, 0},  {16, '+', 1, 0},   {32, '-', 1, 0},    {53, '+', 1, 0},   {64, '-', 1, 0},
                   {64, '+', 1, 0}, {16, '+', 0.1, 0}, {8, '-', 0.5, -40}, {32, '-', 1, 0.5}, {64, '-', 2, 0}};
    const std::pair<double, double> ranges[] = {{0, 0},     {-100, 100},  {-2.5, 2.5}, {0, 9007199254740991},
                                                {0.1, 0.3}, {-12.7, 12.7}};
    for (const auto& [size, type, factor, offset] : signals) {
        for (const auto& [minimum, maximum] : ranges) {
            DBC::Signal signal;
            signal.bitSize = size;
            signal.valueType = DBC::ValueType{type};
            signal.factor = factor;
            signal.offset = offset;
            signal.minimum = minimum;
            signal.maximum = maximum;
            for (const char* text : texts) {
                for (const Bounds bounds : {Bounds::Bits, Bounds::BitsAndRange}) {
                    const bool holdsRange = bounds == Bounds::BitsAndRange && (minimum != 0 || maximum != 0);
                    EXPECT_EQ(bitsOfPhysical(signal, text, bounds), asBefore(signal, text, holdsRange))
                        << size << type << " (" << factor << ',' << offset << ") [" << minimum << '|' << maximum << "] "
                        << text << (holdsRange ? " in range" : "");
                }
            }
        }
    }
}

TEST(SignalEncoding, RawBoundsAreRoundedAndOrdered)
{
    DBC::Signal signal;
    signal.bitSize = 16;
    signal.factor = 0.01;
    signal.maximum = 2.55;
    EXPECT_TRUE(areBitsInRange(signal, 0xFF));
    EXPECT_FALSE(areBitsInRange(signal, 0x100));

    signal.valueType = DBC::ValueType::Signed;
    signal.factor = -0.01;
    EXPECT_TRUE(areBitsInRange(signal, 0xFF01));
    EXPECT_FALSE(areBitsInRange(signal, 0xFF00));
    EXPECT_FALSE(areBitsInRange(signal, 1));
}

TEST(TransportListener, FollowsOneTransferBetweenTwoAddresses)
{
    const auto bam = frameOf(0x18ECFF00, "20 1500 03 FF CAFE00");
    const auto one = frameOf(0x18EBFF00, "01 01020304050607");
    const auto two = frameOf(0x18EBFF00, "02 08090A0B0C0D0E");
    const auto three = frameOf(0x18EBFF00, "03 0F101112131415");
    const QByteArray faults = "0102030405060708090a0b0c0d0e0f101112131415";
    const auto rts = frameOf(0x18EC00F9, "10 0A00 02 FF 00EF00");
    const auto first = frameOf(0x18EB00F9, "01 01020304050607");
    const auto last = frameOf(0x18EB00F9, "02 08090AFFFFFFFF");
    const QByteArray request = "0102030405060708090a";

    const struct {
        const char* what;
        std::vector<Ovix_CANFD_Data> frames;
        QByteArray result;
    } cases[] = {
        {"broadcast", {bam, one, two, three}, faults},
        {"any order", {bam, three, one, two}, faults},
        {"a repeat counts once", {bam, one, one, two}, {}},
        {"a repeat overwrites", {bam, frameOf(0x18EBFF00, "01 AAAAAAAAAAAAAA"), one, two, three}, faults},
        {"strange packets", {bam, one, frameOf(0x18EBFF01, "01 AAAAAAAAAAAAAA"), two, three}, faults},
        {"numbers out of range",
         {bam, frameOf(0x18EBFF00, "00 AA"), one, frameOf(0x18EBFF00, "04 AA"), two, three},
         faults},
        {"a stranger's abort", {bam, one, frameOf(0x18EC0102, "FF"), two, three}, faults},
        {"an unknown group replaces it", {bam, one, frameOf(0x18ECFF00, "20 1500 03 FF CBFE00"), two, three}, {}},
        {"another priority", {frameOf(0x1CECFF00, "20 1500 03 FF CAFE00"), one, two, three}, {}},
        {"no RTS for a broadcast group", {frameOf(0x18ECFF00, "10 1500 03 FF CAFE00"), one, two, three}, {}},
        {"CAN FD packet", {bam, frameOf(0x18EBFF00, "01" + faults + QByteArray(84, 'F'))}, faults},
        {"peer to peer", {rts, frameOf(0x18ECF900, "11 0201 FFFF 00EF00"), first, last}, request},
        {"the receiver aborts", {rts, first, frameOf(0x18ECF900, "FF"), last}, {}},
        {"an early acknowledgment", {rts, first, frameOf(0x18ECF900, "13")}, {}},
        {"no BAM for an addressed group", {frameOf(0x18EC00F9, "20 0A00 02 FF 00EF00"), first, last}, {}},
    };

    const MessageTable messages(DbcDatabase::load(databaseFile()));
    for (const auto& entry : cases) {
        TransportListener listener;
        QByteArray result;
        for (const Ovix_CANFD_Data& frame : entry.frames) {
            if (const auto message = listener.handle(frame, messages))
                result += message->data.toHex();
        }
        EXPECT_EQ(result, entry.result) << entry.what;
    }
    EXPECT_FALSE(TransportListener::isTransportFrame(frameOf(0x19EC00F9, "")));
}

TEST(ReplayPace, GivesEachFormatItsTimesAndWaits)
{
    struct Step {
        std::optional<int64_t> stamp; // ns for BLF, else µs
        bool shown;
        uint32_t milliseconds;
        std::chrono::microseconds wait;
    };
    const std::pair<LogFormat, std::vector<Step>> logs[] = {
        {LogFormat::Csv,
         {{5'000'000, true, 5000, 0ms}, {{}, true, 0, 0ms}, {5'001'500, false, 5001, 1500us}, {7, true, 0, 0ms}}},
        {LogFormat::Asc, {{250'999, true, 251, 0ms}, {300'000, false, 0, 0ms}, {500'400, true, 500, 249ms}}},
        {LogFormat::Blf,
         {{1'000'000'000, true, 1000, 1000ms},
          {1'100'000'000, false, 0, 0ms},
          {1'250'000'000, true, 1250, 250ms},
          {1'250'000'000, true, 1250, 0ms},
          {1'250'000'100, true, 1250, 0ms},
          {1'250'000'900, true, 1250, 0ms},
          {1'250'001'100, true, 1250, 1us}, // the waits add up to the stamps' span
          {1'250'101'100, true, 1250, 100us},
          {1'000'000'000, true, 1000, 0ms},
          {36'000'001'000'000, true, 36'000'001, 35'999'001ms}}},
    };
    for (const auto& [format, steps] : logs) {
        ReplayPace pace(format);
        for (const Step& step : steps) {
            LogEntry entry;
            entry.frame.timeStamp = step.stamp.value_or(0);
            if (step.stamp)
                entry.time = LogTime{.value = std::chrono::microseconds(*step.stamp)};
            const ReplayPace::Step result = pace.next(entry, step.shown);
            EXPECT_EQ(result.milliseconds, step.milliseconds);
            EXPECT_EQ(result.wait.count(), step.wait.count());
        }
    }
}

TEST(ReplayPace, BeginsAnewAfterACsvTimeThatCannotBeRead)
{
    ReplayPace pace(LogFormat::Csv);
    pace.next({.time = LogTime{.value = 1s}}, true);
    EXPECT_EQ(pace.next({.csvTimeUnreadable = true}, true).milliseconds, 0xFFFFFFFF);
    EXPECT_EQ(pace.next({.time = LogTime{.value = 9s}}, true).wait.count(), 0);
}
