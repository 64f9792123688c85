#include "dbc/real.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace DBC {
namespace {

/// Removes the sign and tells whether it was a minus.
bool takeSign(std::string_view& number)
{
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+'))
        number.remove_prefix(1);
    return negative;
}

/// For a number that no double holds: whether it is too large, as opposed to too small.
bool isTooLarge(std::string_view number)
{
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    std::string_view exponent = number.substr(std::min(mantissa.size() + 1, number.size()));
    const bool negativeExponent = takeSign(exponent);
    // Stays as it is when the exponent itself is out of range.
    double power = exponent.empty() ? 0 : std::numeric_limits<double>::infinity();
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);

    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<double>(mantissa.find_first_not_of("0."));
    return point - firstDigit + (negativeExponent ? -power : power) > 0;
}

} // namespace

double toReal(std::string_view number)
{
    const bool negative = takeSign(number);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range && isTooLarge(number))
        value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

} // namespace DBC
