#include "dbc/dbc.h"
#include "testing/dbc/dbckit.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Bytes = std::vector<uint8_t>;
using Decoded = std::pair<int64_t, int64_t>;
using enum DBC::ByteOrder;
using enum DBC::ValueType;

DBC::Signal makeSignal(DBC::ByteOrder order, uint32_t start, uint32_t size, DBC::ValueType type = Unsigned)
{
    DBC::Signal signal;
    signal.byteOrder = order;
    signal.startBit = start;
    signal.bitSize = size;
    signal.valueType = type;
    return signal;
}

Bytes encoded(const DBC::Signal& signal, Bytes bytes, int64_t raw, decltype(&DBC::Signal::encode) encoder)
{
    gsl::span<uint8_t> span(bytes);
    (signal.*encoder)(span, raw);
    return bytes;
}

TEST(Codec, DecodesKnownValues)
{
    const std::pair<DBC::Signal, Decoded> cases[] = {
        {makeSignal(Motorola, 7, 12), {2748, 0xABC}},
        {makeSignal(Motorola, 7, 12, Signed), {-1348, 0xABC}},
        {makeSignal(Motorola, 1, 4), {15, 15}},
        {makeSignal(Intel, 4, 12), {3290, 0xCDA}},
        {makeSignal(Intel, 4, 12, Signed), {-806, 0xCDA}},
        {makeSignal(Intel, 0, 1, Signed), {-1, 1}},
        {makeSignal(Intel, 0, 64), {0x9A78563412EFCDAB, 0x9A78563412EFCDAB}},
        {makeSignal(Motorola, 7, 64), {0xABCDEF123456789A, 0xABCDEF123456789A}},
        {makeSignal(DBC::ByteOrder{}, 7, 12), {2748, 0xABC}},
    };
    Bytes bytes = {0xAB, 0xCD, 0xEF, 0x12, 0x34, 0x56, 0x78, 0x9A};
    for (const auto& [signal, expected] : cases) {
        EXPECT_EQ(signal.decode(bytes), expected);
        EXPECT_EQ(signal.decode_ex(bytes), expected);
    }
}

TEST(Codec, EncodesOnlyItsOwnBits)
{
    for (const auto encoder : {&DBC::Signal::encode, &DBC::Signal::encode_ex}) {
        EXPECT_EQ(encoded(makeSignal(Motorola, 7, 12), {0, 0}, 0xABC, encoder), (Bytes{0xAB, 0xC0}));
        EXPECT_EQ(encoded(makeSignal(Intel, 4, 12), {0, 0}, 0xFABC, encoder), (Bytes{0xC0, 0xAB}));
        EXPECT_EQ(encoded(makeSignal(DBC::ByteOrder{}, 1, 8), {0xFF, 0xFF}, 0, encoder), (Bytes{0x01, 0xFE}));
        EXPECT_EQ(encoded(makeSignal(Intel, 0, 4, Signed), {0}, -5, encoder), Bytes{0x0B});
    }
    EXPECT_EQ(encoded(makeSignal(Intel, 0, 8), {7}, -5, &DBC::Signal::encode), Bytes{0xFB});
    EXPECT_EQ(encoded(makeSignal(Intel, 0, 8), {7}, -5, &DBC::Signal::encode_ex), Bytes{7});
}

TEST(Codec, LeavesSignalsThatDoNotFitAlone)
{
    Bytes bytes(9, 0xFF);
    for (const auto& signal :
         {makeSignal(Intel, 65, 8), makeSignal(Motorola, 70, 8), makeSignal(Intel, 0, 0), makeSignal(Intel, 0, 65),
          makeSignal(Intel, 0xFFFFFFFF, 2), makeSignal(Motorola, 0xFFFFFFF8, 9), makeSignal(Motorola, 7, 0xFFFFFFFF)}) {
        EXPECT_FALSE(signal.fitsIn(bytes.size()));
        EXPECT_EQ(signal.decode(bytes), Decoded(0, 0));
        EXPECT_EQ(signal.decode_ex(bytes), Decoded(0, 0));
        EXPECT_EQ(encoded(signal, bytes, 0, &DBC::Signal::encode), bytes);
    }
    EXPECT_EQ(makeSignal(Intel, 0, 16).decode({bytes.data(), 1}), Decoded(0xFF, 0xFF));
    EXPECT_EQ(makeSignal(Intel, 0, 16).decode({}), Decoded(0, 0));
}

TEST(Codec, ConvertsAndGivesRawRanges)
{
    DBC::Signal signal = makeSignal(Intel, 0, 64);
    signal.factor = 0.5;
    signal.offset = -40;
    EXPECT_EQ(signal.rawToPhysicalValue(101), 10.5);
    EXPECT_EQ(signal.physicalToRawValue(10.25), 100.5);

    using Range = std::pair<double, double>;
    const auto range = [](DBC::Signal of, char extendedType = 0) {
        of.extendedValueType = DBC::Signal::ExtendedValueType(extendedType);
        return Range(of.minimumRawValue(), of.maximumRawValue());
    };
    EXPECT_EQ(range(signal), Range(0, 18446744073709551615.0));
    EXPECT_EQ(range(makeSignal(Intel, 0, 100)), range(signal));
    EXPECT_EQ(range(makeSignal(Intel, 0, 8), '0'), Range(0, 255));
    EXPECT_EQ(range(makeSignal(Intel, 0, 16, Signed)), Range(-32768, 32767));
    EXPECT_EQ(range(makeSignal(Intel, 0, 1, Signed)), Range(-1, 0));
    EXPECT_EQ(range(signal, '1'), Range(-3.4e38, 3.4e38));
    EXPECT_EQ(range(signal, '2'), Range(-1.7e308, 1.7e308));
    EXPECT_EQ(range(signal, '3'), Range(0, 0));
}

TEST(Codec, SignalSurvivesBeingMovedOntoItself)
{
    DBC::Signal signal;
    signal.receivers = {"A"};
    DBC::Signal& same = signal;
    signal = std::move(same);
    EXPECT_EQ(signal.receivers.size(), 1u);
}

TEST(Codec, AgreesWithCanmatrixAndEncodesWhatItDecodes)
{
    auto dbc = testkit::generateDbc(66, 32, 4);
    std::istringstream verdict(testkit::runCanmatrix("raw", dbc, "generated.dbc"));
    DBC::Network network;
    ASSERT_TRUE(Brenmar_parse_dbc("generated.dbc", network));

    std::set<std::tuple<uint32_t, DBC::ByteOrder, DBC::ValueType>> kinds;
    std::string expected;
    for (auto& [id, payload] : dbc.frames) {
        for (const auto& [name, signal] : network.messages.at(id).signals) {
            SCOPED_TRACE(name);
            kinds.insert({signal.bitSize, signal.byteOrder, signal.valueType});
            const auto [value, bits] = signal.decode_ex(payload);
            ASSERT_TRUE(verdict >> expected);
            ASSERT_EQ(signal.valueType == Signed ? std::to_string(value) : std::to_string(uint64_t(bits)), expected);
            ASSERT_EQ(signal.decode(payload), Decoded(value, bits));

            Bytes inverted = encoded(signal, payload, ~value, &DBC::Signal::encode);
            ASSERT_EQ(signal.decode_ex(inverted).second, int64_t(~bits & ~uint64_t{0} >> (64 - signal.bitSize)));
            ASSERT_EQ(encoded(signal, inverted, value, &DBC::Signal::encode), payload);
        }
    }
    EXPECT_FALSE(verdict >> expected);
    EXPECT_EQ(kinds.size(), 64u * 2 * 2);
}

} // namespace
