#include "tarvelon/logs/reading/fields.h"

#include <QDateTime>

#include <charconv>
#include <limits>

namespace logfields {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint64_t> number(std::string_view text, int base)
{
    text = trimmed(text);
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> identifier(std::string_view text)
{
    const auto value = number(text, 16);
    if (!value || *value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::uint8_t fittingLength(const Ovix_CANFD_Data& frame, std::uint8_t length)
{
    return std::min<std::uint8_t>(length, frame.kind() == ovix::KindClassic ? ovix::ClassicDataSize : ovix::FdDataSize);
}

bool readData(Ovix_CANFD_Data& frame, std::uint64_t length, std::string_view text, bool lineTerminated)
{
    frame.length = fittingLength(frame, static_cast<std::uint8_t>(length));
    const std::size_t wanted = 2 * std::size_t{frame.length};
    const std::size_t digits = std::ranges::count_if(text, [](char c) { return digitValue(c) != kNoDigit; });

    // An odd digit at the front is a byte of its own.
    std::size_t place = digits % 2;
    for (auto character = text.begin(); character != text.end() && place < wanted; ++character) {
        if (const std::uint8_t value = digitValue(*character); value != kNoDigit) {
            frame.data[place / 2] |= place % 2 == 0 ? value << 4 : value;
            ++place;
        }
    }
    return lineTerminated || (digits % 2 == 0 && (digits >= wanted || frame.isRemote()));
}

std::optional<std::chrono::seconds> timeOfDay(std::uint64_t hour, std::uint64_t minute, std::uint64_t second)
{
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

std::int64_t replayMidnight()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace logfields
