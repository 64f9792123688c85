#include "tarvelon/dbcview/signalencoding.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <compare>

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

/// A whole number of up to 64 bits and a sign, held exactly.
struct WholeNumber {
    bool negative = false;
    uint64_t magnitude = 0;

    static WholeNumber of(uint64_t bits, bool isSigned)
    {
        const bool negative = isSigned && static_cast<int64_t>(bits) < 0;
        return {negative, negative ? ~bits + 1 : bits};
    }
};

std::strong_ordering operator<=>(const WholeNumber& left, const WholeNumber& right)
{
    const bool leftBelowZero = left.negative && left.magnitude != 0;
    const bool rightBelowZero = right.negative && right.magnitude != 0;
    if (leftBelowZero != rightBelowZero)
        return leftBelowZero ? std::strong_ordering::less : std::strong_ordering::greater;
    return leftBelowZero ? right.magnitude <=> left.magnitude : left.magnitude <=> right.magnitude;
}

/// Exact where converting either side to the other's type would round.
std::partial_ordering operator<=>(const WholeNumber& number, double bound)
{
    constexpr double kBeyond = 0x1p64;
    if (std::isnan(bound))
        return std::partial_ordering::unordered;
    if (bound >= kBeyond || bound <= -kBeyond)
        return bound > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
    const double whole = std::trunc(bound);
    const auto wholeOrder = number <=> WholeNumber{whole < 0, static_cast<uint64_t>(std::fabs(whole))};
    if (wholeOrder != 0)
        return wholeOrder;
    return 0.0 <=> bound - whole;
}

/// The bits hold from -2^(n-1) to 2^(n-1) - 1 or from 0 to 2^n - 1.
bool fitsInBits(const DBC::Signal& signal, const WholeNumber& number)
{
    const uint64_t largest = isSigned(signal) ? maskOf(signal) >> 1 : maskOf(signal);
    const uint64_t lowest = isSigned(signal) && signal.bitSize > 0 ? largest + 1 : 0;
    return number >= WholeNumber{true, lowest} && number <= WholeNumber{false, largest};
}

/// A typed number as a double cannot hold it: rounded half away from zero to a whole number, which is exact unless it
/// lies beyond 64 bits.
struct TypedNumber {
    WholeNumber rounded;
    bool beyond64Bits = false;
    /// Whether the text itself is a whole number, in whatever form it is written.
    bool whole = true;
};

/// Decimal digits without leading zeros; 10^20 and more lie beyond 64 bits.
std::optional<uint64_t> magnitudeOf(const QString& digits)
{
    constexpr qsizetype kDigitsBeyond64Bits = 21;
    if (digits.isEmpty())
        return 0;
    bool fits64Bits = false;
    const uint64_t magnitude = digits.size() < kDigitsBeyond64Bits ? digits.toULongLong(&fits64Bits) : 0;
    return fits64Bits ? std::optional(magnitude) : std::nullopt;
}

/// Reads the texts that QString::toDouble reads as a finite number, and gives nothing for any other.
std::optional<TypedNumber> typedNumberOf(const QString& text)
{
    static const QRegularExpression decimal("^([+-]?)([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?$");
    bool isNumber = false;
    text.toDouble(&isNumber);
    const QRegularExpressionMatch match = decimal.match(text.trimmed().replace(QChar(0x2212), '-'));
    if (!isNumber || !match.hasMatch())
        return std::nullopt;

    // The number is its digits times ten to the exponent. Unless the digits are all 0, the exponent is one that a
    // double can have, or toDouble would not have read the text.
    QString digits = match.captured(2) + match.captured(3);
    const qsizetype exponent = match.captured(4).toInt() - match.captured(3).size();
    const qsizetype firstDigit = digits.indexOf(QRegularExpression("[1-9]"));
    const TypedNumber beyond{.beyond64Bits = true};
    TypedNumber number{.rounded = {.negative = match.captured(1) == "-"}};
    if (firstDigit < 0)
        return number;
    digits.remove(0, firstDigit);
    if (exponent >= 0) {
        digits += QString(std::min<qsizetype>(exponent, 64), '0');
    } else {
        const qsizetype wholeDigits = std::max<qsizetype>(digits.size() + exponent, 0);
        const QString fraction = digits.mid(wholeDigits);
        number.whole = !fraction.contains(QRegularExpression("[1-9]"));
        // Fewer digits than the exponent takes away: the first digit behind the point is a 0.
        const bool roundsUp = digits.size() + exponent >= 0 && !fraction.isEmpty() && fraction[0] >= '5';
        digits.truncate(wholeDigits);
        if (roundsUp) {
            const auto magnitude = magnitudeOf(digits);
            if (!magnitude || *magnitude == ~uint64_t{0})
                return beyond;
            number.rounded.magnitude = *magnitude + 1;
            return number;
        }
    }
    const auto magnitude = magnitudeOf(digits);
    if (!magnitude)
        return beyond;
    number.rounded.magnitude = *magnitude;
    return number;
}

/// As a double, a number can round onto a bound. Where the raw value is the physical one, a typed number is held to
/// the bits once more, exactly, after its rounding, and a typed whole number to the range.
bool meetsBoundsExactly(const DBC::Signal& signal, const QString& text, bool holdsRange)
{
    if (signal.factor != 1 || signal.offset != 0)
        return true;
    const auto number = typedNumberOf(text);
    if (!number)
        return true;
    return !number->beyond64Bits && fitsInBits(signal, number->rounded) &&
           (!holdsRange || !number->whole || (number->rounded >= signal.minimum && number->rounded <= signal.maximum));
}

} // namespace

std::optional<uint64_t> bitsOfPhysical(const DBC::Signal& signal, const QString& text, Bounds bounds)
{
    const double physical = text.toDouble();
    const bool holdsRange = bounds == Bounds::BitsAndRange && hasRange(signal);
    if ((holdsRange && !(physical >= signal.minimum && physical <= signal.maximum)) ||
        !meetsBoundsExactly(signal, text, holdsRange))
        return std::nullopt;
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

bool areBitsInRange(const DBC::Signal& signal, uint64_t bits)
{
    if (!hasRange(signal))
        return true;
    const uint64_t mask = maskOf(signal);
    const bool negative = isSigned(signal) && bits > mask / 2;
    const WholeNumber raw = WholeNumber::of(negative ? bits | ~mask : bits, negative);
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
