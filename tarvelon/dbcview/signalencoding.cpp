#include "tarvelon/dbcview/signalencoding.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kMaxBits = 64;

bool isSigned(const DBC::Signal& signal)
{
    return signal.valueType == DBC::ValueType::Signed;
}

uint64_t maskOf(const DBC::Signal& signal)
{
    return signal.bitSize >= kMaxBits ? ~uint64_t{0} : (uint64_t{1} << signal.bitSize) - 1;
}

bool hasRange(const DBC::Signal& signal)
{
    return signal.minimum != 0 || signal.maximum != 0;
}

// The bounds are the codec's raw range. Above 53 bits its largest value rounds up to a power of two as a double,
// so that double stands for the largest value itself.
std::optional<uint64_t> bitsOfWholeNumber(const DBC::Signal& signal, double raw)
{
    const double lowest = isSigned(signal) ? -std::ldexp(0.5, static_cast<int>(std::min(signal.bitSize, kMaxBits))) : 0;
    const uint64_t largest = isSigned(signal) ? maskOf(signal) >> 1 : maskOf(signal);
    if (!(raw >= lowest && raw <= static_cast<double>(largest)))
        return std::nullopt;
    if (raw == static_cast<double>(largest))
        return largest;
    return (raw < 0 ? static_cast<uint64_t>(static_cast<int64_t>(raw)) : static_cast<uint64_t>(raw)) & maskOf(signal);
}

} // namespace

std::optional<uint64_t> bitsOfPhysical(const DBC::Signal& signal, double physical)
{
    return bitsOfWholeNumber(signal, std::round(signal.physicalToRawValue(physical)));
}

std::optional<uint64_t> bitsOfRawText(const DBC::Signal& signal, const QString& text)
{
    static const QRegularExpression hexNumber("^\\s*(0[xX])?[0-9A-Fa-f]+\\s*$");
    if (!hexNumber.match(text).hasMatch())
        return 0;
    bool fits64Bits = false;
    const uint64_t bits = text.toULongLong(&fits64Bits, 16);
    return fits64Bits && bits <= maskOf(signal) ? std::optional(bits) : std::nullopt;
}

std::optional<uint64_t> bitsOfRaw(const DBC::Signal& signal, int64_t raw)
{
    return bitsOfWholeNumber(signal, static_cast<double>(raw));
}

int64_t rawOfDescriptionKey(const DBC::Signal& signal, uint32_t key)
{
    return isSigned(signal) ? int64_t{static_cast<int32_t>(key)} : int64_t{key};
}

bool isPhysicalInRange(const DBC::Signal& signal, double physical)
{
    return !hasRange(signal) || (physical >= signal.minimum && physical <= signal.maximum);
}

bool areBitsInRange(const DBC::Signal& signal, uint64_t bits)
{
    if (!hasRange(signal))
        return true;
    const uint64_t mask = maskOf(signal);
    const bool negative = isSigned(signal) && bits > mask / 2;
    const double raw = negative ? static_cast<double>(static_cast<int64_t>(bits | ~mask)) : static_cast<double>(bits);
    const auto [lowest, highest] = std::minmax(
        {std::round(signal.physicalToRawValue(signal.minimum)), std::round(signal.physicalToRawValue(signal.maximum))});
    return !(raw < lowest || raw > highest);
}

bool encodeSignal(const DBC::Signal& signal, uint64_t bits, QByteArray& payload)
{
    gsl::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(payload.data()), static_cast<size_t>(payload.size()));
    if (!signal.fitsIn(bytes.size()))
        return false;
    signal.encode(bytes, static_cast<int64_t>(bits));
    return true;
}
