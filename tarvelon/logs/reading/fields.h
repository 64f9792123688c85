#pragma once

#include "common/canlimits.h"
#include "tarvelon/core/frame.h"

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

/// How the fields of a line become parts of a frame. They work on the file's bytes, with no copy and no allocation.
namespace logfields {

constexpr bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

constexpr std::uint8_t kNoDigit = 0xFF;

constexpr auto kDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNoDigit);
    for (std::uint8_t value = 0; value < 16; ++value)
        values["0123456789ABCDEF"[value]] = values["0123456789abcdef"[value]] = value;
    return values;
}();

/// The value of a hexadecimal digit; kNoDigit for any other character.
constexpr std::uint8_t digitValue(char character)
{
    return kDigitValues[static_cast<unsigned char>(character)];
}

std::string_view trimmed(std::string_view text);

/// The whole text as a number; in base 16 it may begin with "0x".
std::optional<std::uint64_t> number(std::string_view text, int base = 10);
std::optional<std::uint32_t> identifier(std::string_view text);

/// Only an extended frame can carry a number above the standard range, whatever mark its line, row or object gives.
inline void markLongIdentifierExtended(Ovix_CANFD_Data& frame)
{
    if (frame.id() > kMaxStandardId)
        frame.idWord |= ovix::ExtendedBit;
}

/// A length that the frame's kind cannot hold is cut down to 8 or 64.
std::uint8_t fittingLength(const Ovix_CANFD_Data& frame, std::uint8_t length);

/// Sets length and data of a cleared frame that has its identifier word and kind. Only the hexadecimal digits of the
/// text count, paired from its end. False when the line is the unfinished last one of a log that was cut off.
bool readData(Ovix_CANFD_Data& frame, std::uint64_t length, std::string_view text, bool lineTerminated);

std::optional<std::chrono::seconds> timeOfDay(std::uint64_t hour, std::uint64_t minute, std::uint64_t second);
/// The logs give replayed frames no date. This is the local midnight that they count from, in milliseconds since 1970.
std::int64_t replayMidnight();

} // namespace logfields
