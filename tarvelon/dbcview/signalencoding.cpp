#include "tarvelon/dbcview/signalencoding.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <limits>
#include <string>
#include <string_view>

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

/// A decimal number held exactly, whatever its length: 0.digits times ten to the power `point`, and a sign.
struct DecimalNumber {
    bool negative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string digits;
    int64_t point = 0;

    bool isZero() const { return digits.empty(); }
};

std::strong_ordering operator<=>(const DecimalNumber& left, const DecimalNumber& right)
{
    const bool leftBelowZero = left.negative && !left.isZero();
    const bool rightBelowZero = right.negative && !right.isZero();
    if (leftBelowZero != rightBelowZero)
        return leftBelowZero ? std::strong_ordering::less : std::strong_ordering::greater;
    std::strong_ordering magnitudes = !left.isZero() <=> !right.isZero();
    if (!left.isZero() && !right.isZero())
        magnitudes = left.point != right.point ? left.point <=> right.point : left.digits.compare(right.digits) <=> 0;
    return leftBelowZero ? 0 <=> magnitudes : magnitudes;
}

/// Reads [+-]digits[.digits][(e|E)[+-]digits] with at least one digit before the exponent. Its work grows with the
/// length of the text alone: an exponent beyond any number that a text can hold is cut short.
std::optional<DecimalNumber> decimalOf(std::string_view text)
{
    constexpr int64_t kFarExponent = int64_t{1} << 50;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto takeDigits = [&] {
        const auto end = std::find_if_not(text.begin(), text.end(), isDigit);
        const std::string_view digits(text.begin(), end);
        text.remove_prefix(digits.size());
        return digits;
    };
    const auto takeSign = [&] {
        const bool negative = text.starts_with('-');
        if (negative || text.starts_with('+'))
            text.remove_prefix(1);
        return negative;
    };

    DecimalNumber number{.negative = takeSign()};
    const std::string_view whole = takeDigits();
    std::string_view fraction;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        fraction = takeDigits();
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    int64_t exponent = 0;
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        const bool negativeExponent = takeSign();
        const std::string_view digits = takeDigits();
        if (digits.empty())
            return std::nullopt;
        for (const char digit : digits)
            exponent = std::min(exponent * 10 + (digit - '0'), kFarExponent);
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (!text.empty())
        return std::nullopt;

    number.digits.reserve(whole.size() + fraction.size());
    number.digits.append(whole).append(fraction);
    const size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        return number;
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1).erase(0, first);
    number.point = static_cast<int64_t>(whole.size()) - static_cast<int64_t>(first) + exponent;
    return number;
}

/// Every digit of a finite double, or the shortest text that reads back as it.
DecimalNumber decimalOf(double value, bool everyDigit)
{
    // No double has more than 767 significant digits; the rest is the sign, the point and an exponent of 3 digits.
    constexpr int kAllDigits = 767;
    std::array<char, kAllDigits + 16> text{};
    char* const end = text.data() + text.size();
    const auto written = everyDigit ? std::to_chars(text.data(), end, value, std::chars_format::scientific, kAllDigits)
                                    : std::to_chars(text.data(), end, value);
    return decimalOf(std::string_view(text.data(), written.ptr)).value();
}

/// Against a bound as the database's text most likely wrote it. A fraction of up to 15 significant digits reads back
/// from its double as itself, so 12.7 stays 12.7. Any other bound is the double's own value, 2^63 for
/// 9223372036854775807 among them, as the raw column holds it.
std::partial_ordering operator<=>(const DecimalNumber& number, double bound)
{
    if (std::isnan(bound))
        return std::partial_ordering::unordered;
    if (std::isinf(bound))
        return bound > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
    const DecimalNumber shortest = decimalOf(bound, false);
    if (bound != std::trunc(bound) && shortest.digits.size() <= size_t{std::numeric_limits<double>::digits10})
        return number <=> shortest;
    return number <=> decimalOf(bound, true);
}

/// A typed number that its double holds exactly, or a fraction that its double reads back as, is held to the range
/// through that double, as ever, so 12.7 meets a bound of 12.7; a number of more digits is held to it exactly.
bool isInRange(const DBC::Signal& signal, const DecimalNumber& number, double physical)
{
    const bool isFraction = number.point < static_cast<int64_t>(number.digits.size());
    if ((number <=> decimalOf(physical, true)) == 0 || (isFraction && (number <=> decimalOf(physical, false)) == 0))
        return physical >= signal.minimum && physical <= signal.maximum;
    return number >= signal.minimum && number <= signal.maximum;
}

/// Half away from zero; nothing when that lies beyond 64 bits.
std::optional<WholeNumber> roundedOf(const DecimalNumber& number)
{
    constexpr int64_t kDigitsOf64Bits = 20;
    if (number.point > kDigitsOf64Bits)
        return std::nullopt;
    const auto size = static_cast<int64_t>(number.digits.size());
    uint64_t magnitude = 0;
    for (int64_t place = 0; place < number.point; ++place) {
        const auto digit = static_cast<uint64_t>(place < size ? number.digits[place] - '0' : 0);
        if (magnitude > (~uint64_t{0} - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // When the point stands before the first digit, a 0 follows it.
    const bool roundsUp = number.point >= 0 && number.point < size && number.digits[number.point] >= '5';
    if (roundsUp && magnitude == ~uint64_t{0})
        return std::nullopt;
    return WholeNumber{number.negative, magnitude + (roundsUp ? 1 : 0)};
}

/// The texts that QString::toDouble reads as a finite number and that are written with digits, a point and an
/// exponent, between blanks and with either minus sign; nothing for any other text.
std::optional<DecimalNumber> typedNumberOf(const QString& text)
{
    bool isNumber = false;
    text.toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const QByteArray written = text.trimmed().replace(QChar(0x2212), '-').toLatin1();
    return decimalOf(std::string_view(written.constData(), static_cast<size_t>(written.size())));
}

/// Where the raw value is the physical one, the typed number itself is held to the range, and its rounding to the
/// bits; that rounding is what goes out. A double would round some numbers of more digits onto or past a bound.
std::optional<uint64_t> bitsOfTypedNumber(const DBC::Signal& signal, const DecimalNumber& number, double physical,
                                          bool holdsRange)
{
    if (holdsRange && !isInRange(signal, number, physical))
        return std::nullopt;
    const auto rounded = roundedOf(number);
    if (!rounded || !fitsInBits(signal, *rounded))
        return std::nullopt;
    return (rounded->negative ? ~rounded->magnitude + 1 : rounded->magnitude) & maskOf(signal);
}

} // namespace

std::optional<uint64_t> bitsOfPhysical(const DBC::Signal& signal, const QString& text, Bounds bounds)
{
    const bool holdsRange = bounds == Bounds::BitsAndRange && hasRange(signal);
    const double physical = text.toDouble();
    if (signal.factor == 1 && signal.offset == 0) {
        if (const auto number = typedNumberOf(text))
            return bitsOfTypedNumber(signal, *number, physical, holdsRange);
    }
    if (holdsRange && !(physical >= signal.minimum && physical <= signal.maximum))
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
