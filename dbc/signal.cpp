#include "dbc/dbc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace DBC {
namespace {

constexpr uint32_t kWordBits = 64;
constexpr size_t kWordBytes = 8;
constexpr double kFloatLimit = 3.4e38;
constexpr double kDoubleLimit = 1.7e308;

static_assert(std::endian::native == std::endian::little, "decode() loads the payload as a native word");

/// `count` is 1 to 64.
uint64_t lowBits(uint64_t word, uint32_t count)
{
    return word & (~uint64_t{0} >> (kWordBits - count));
}

/// The position of a bit when each byte is counted from its top: Motorola signals are contiguous in this order.
uint64_t mirrored(uint64_t position)
{
    return position ^ 7;
}

bool fits(const Signal& signal, bool intel, size_t payloadSize)
{
    if (signal.bitSize == 0 || signal.bitSize > kWordBits)
        return false;
    const uint64_t first = intel ? signal.startBit : mirrored(signal.startBit);
    return (first + signal.bitSize - 1) / 8 < payloadSize;
}

std::pair<int64_t, int64_t> valueAndBits(const Signal& signal, uint64_t word)
{
    const uint32_t spare = kWordBits - signal.bitSize;
    const auto bits = static_cast<int64_t>(lowBits(word, signal.bitSize));
    return {signal.valueType == ValueType::Signed ? (bits << spare) >> spare : bits, bits};
}

std::pair<double, double> rawRange(const Signal& signal)
{
    switch (signal.extendedValueType) {
    case Signal::ExtendedValueType::Undefined:
    case Signal::ExtendedValueType::Integer: {
        if (signal.bitSize == 0)
            return {0, 0};
        const double half = std::ldexp(0.5, static_cast<int>(std::min(signal.bitSize, kWordBits)));
        if (signal.valueType == ValueType::Signed)
            return {-half, half - 1};
        return {0, 2 * half - 1};
    }
    case Signal::ExtendedValueType::Float:
        return {-kFloatLimit, kFloatLimit};
    case Signal::ExtendedValueType::Double:
        return {-kDoubleLimit, kDoubleLimit};
    }
    return {0, 0};
}

} // namespace

Signal::Signal() = default;
Signal::Signal(const Signal&) = default;
Signal::Signal(Signal&&) noexcept = default;
Signal::~Signal() = default;
Signal& Signal::operator=(const Signal&) = default;

Signal& Signal::operator=(Signal&& other) noexcept
{
    // The containers' own move assignment would empty a signal that is assigned to itself.
    if (this != &other) {
        std::destroy_at(this);
        std::construct_at(this, std::move(other));
    }
    return *this;
}

double Signal::rawToPhysicalValue(double raw) const
{
    return factor * raw + offset;
}

double Signal::physicalToRawValue(double physical) const
{
    return (physical - offset) / factor;
}

double Signal::minimumRawValue() const
{
    return rawRange(*this).first;
}

double Signal::maximumRawValue() const
{
    return rawRange(*this).second;
}

bool Signal::fitsIn(size_t payloadSize) const
{
    return fits(*this, byteOrder == ByteOrder::Intel, payloadSize);
}

std::pair<int64_t, int64_t> Signal::decode(const gsl::span<uint8_t>& data) const
{
    const bool intel = byteOrder == ByteOrder::Intel;
    if (!fits(*this, intel, kWordBytes))
        return decode_ex(data);

    uint64_t word = 0;
    if (data.size() >= kWordBytes)
        std::memcpy(&word, data.data(), kWordBytes);
    else if (!data.empty())
        std::memcpy(&word, data.data(), data.size());

    if (intel)
        return valueAndBits(*this, word >> startBit);
    return valueAndBits(*this, __builtin_bswap64(word) >> (kWordBits - mirrored(startBit) - bitSize));
}

std::pair<int64_t, int64_t> Signal::decode_ex(const gsl::span<uint8_t>& data) const
{
    const bool intel = byteOrder == ByteOrder::Intel;
    if (!fits(*this, intel, data.size()))
        return {0, 0};
    return intel ? decode_intel(data) : decode_motorola(data);
}

std::pair<int64_t, int64_t> Signal::decode_intel(const gsl::span<uint8_t>& data) const
{
    size_t index = startBit / 8;
    uint64_t word = data[index] >> (startBit % 8);
    for (uint32_t collected = 8 - startBit % 8; collected < bitSize; collected += 8)
        word |= uint64_t{data[++index]} << collected;
    return valueAndBits(*this, word);
}

std::pair<int64_t, int64_t> Signal::decode_motorola(const gsl::span<uint8_t>& data) const
{
    size_t index = startBit / 8;
    const uint32_t inFirstByte = startBit % 8 + 1;
    uint64_t word = data[index];
    if (bitSize <= inFirstByte)
        return valueAndBits(*this, word >> (inFirstByte - bitSize));

    for (uint32_t remaining = bitSize - inFirstByte; remaining > 0;) {
        const uint32_t taken = std::min(remaining, 8u);
        word = word << taken | data[++index] >> (8 - taken);
        remaining -= taken;
    }
    return valueAndBits(*this, word);
}

void Signal::encode(gsl::span<uint8_t>& data, int64_t raw) const
{
    const bool intel = byteOrder != ByteOrder::Motorola;
    if (!fits(*this, intel, data.size()))
        return;

    for (uint32_t bit = 0; bit < bitSize; ++bit) {
        const uint64_t position = intel ? uint64_t{startBit} + bit : mirrored(mirrored(startBit) + bitSize - 1 - bit);
        uint8_t& byte = data[position / 8];
        const unsigned mask = 1u << position % 8;
        byte = static_cast<uint8_t>((raw >> bit & 1) ? byte | mask : byte & ~mask);
    }
}

void Signal::encode_ex(gsl::span<uint8_t>& data, int64_t raw) const
{
    if (valueType != ValueType::Unsigned || raw >= 0)
        encode(data, raw);
}

} // namespace DBC
