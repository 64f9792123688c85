#include "tarvelon/logs/reading/ascreader.h"

#include "tarvelon/logs/reading/fields.h"
#include "tarvelon/logs/reading/linefile.h"

#include <charconv>
#include <cmath>

using namespace logfields;
using namespace std::chrono_literals;

namespace {

/// The keys of a line's fields. The data field is the last and takes the rest of the line.
struct LineLayout {
    std::size_t id;
    std::size_t marker; ///< Classic: "r" for a remote frame. CAN FD: "1" for a bit-rate switch.
    std::size_t length;
    std::size_t data;
};
constexpr std::size_t kTimeKey = 0;
constexpr LineLayout kClassicLine{.id = 2, .marker = 4, .length = 5, .data = 6};
constexpr LineLayout kFdLine{.id = 4, .marker = 5, .length = 8, .data = 9};

using Fields = std::array<std::string_view, kFdLine.data + 1>;

/// Cuts a line at runs of blanks and tabs. The keys that it does not reach stay empty.
Fields getCANData(std::string_view line, std::size_t lastKey)
{
    Fields fields;
    for (std::size_t key = 0; key < lastKey; ++key) {
        const auto start = std::find_if_not(line.begin(), line.end(), isBlank);
        const auto end = std::find_if(start, line.end(), isBlank);
        fields[key] = {start, end};
        line = {end, line.end()};
    }
    fields[lastKey] = line;
    return fields;
}

std::optional<std::chrono::microseconds> parseSeconds(std::string_view text)
{
    // Up to here a double holds every microsecond.
    constexpr double kLatest = 4e9;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(seconds) < kLatest))
        return std::nullopt;
    return std::chrono::microseconds(std::llround(seconds * 1e6));
}

/// From "date Tue Dec 15 1:5:9 PM 2026"; midnight when the line tells none.
std::chrono::seconds startTimeOfDay(std::string_view dateLine)
{
    constexpr std::size_t kClockKey = 4;
    constexpr std::size_t kHalfOfDayKey = 5;
    const Fields fields = getCANData(dateLine, kHalfOfDayKey + 1);

    std::array<std::uint64_t, 3> parts{};
    std::string_view rest = fields[kClockKey];
    for (std::uint64_t& part : parts) {
        const std::string_view digits = rest.substr(0, rest.find_first_of(":."));
        const auto value = number(digits);
        if (!value)
            return 0s;
        part = *value;
        rest.remove_prefix(std::min(digits.size() + 1, rest.size()));
    }

    auto [hour, minute, second] = parts;
    if (fields[kHalfOfDayKey] == "PM" && hour >= 1 && hour <= 11)
        hour += 12;
    else if (fields[kHalfOfDayKey] == "AM" && hour == 12)
        hour = 0;
    return timeOfDay(hour, minute, second).value_or(0s);
}

} // namespace

bool AscReader::readHeader(LineFile& file)
{
    const TextLine dateLine = file.readLine().value_or(TextLine());
    m_startTime = replayMidnight() + startTimeOfDay(dateLine.text) / 1ms;
    file.readLine();
    file.readLine();
    return true;
}

TextLogReader::Line AscReader::parse(const TextLine& line, LogEntry& entry) const
{
    if (line.text == kAscEndOfBlock)
        return Line::EndOfBlock;
    const bool isFd = line.text.find("CANFD") != std::string_view::npos;
    const LineLayout& layout = isFd ? kFdLine : kClassicLine;
    const Fields fields = getCANData(line.text, layout.data);

    std::string_view idText = fields[layout.id];
    const bool extended = idText.ends_with('x');
    idText.remove_suffix(extended);
    const auto id = identifier(idText);
    const auto length = number(fields[layout.length]);
    if (!id || !length || fields[kTimeKey].starts_with("//"))
        return Line::Skipped;

    Ovix_CANFD_Data& frame = entry.frame;
    frame.idWord = *id | (extended ? ovix::ExtendedBit : 0);
    if (isFd)
        frame.flags = fields[layout.marker] == "1" ? ovix::KindFdBrs : ovix::KindFd;
    else if (fields[layout.marker] == "r")
        frame.idWord |= ovix::RemoteBit;

    const auto elapsed = parseSeconds(fields[kTimeKey]);
    if (elapsed)
        entry.time = {LogTime::Clock::Elapsed, *elapsed};
    frame.timeStamp = static_cast<std::uint64_t>(m_startTime + elapsed.value_or(0us) / 1ms);
    frame.receiveTime.seconds = ReceiveTime::kStampIsTime;
    return readData(frame, *length, fields[layout.data], line.terminated) ? Line::Frame : Line::Skipped;
}
