#include "tarvelon/logs/reading/csvreader.h"

#include "tarvelon/logs/reading/fields.h"
#include "tarvelon/logs/reading/linefile.h"

#include <utility>

using namespace logfields;

namespace {

enum Column { Direction, Time, Name, Id, CanType, FrameFormat, FrameType, Length, Data, ColumnCount };
using Row = std::array<std::string_view, ColumnCount>;

bool split(std::string_view line, Row& row)
{
    for (int column = 0; column < Data; ++column) {
        const auto comma = std::ranges::find(line, ',');
        if (comma == line.end())
            return false;
        row[column] = {line.begin(), comma};
        line = {comma + 1, line.end()};
    }
    row[Data] = line;
    return line.find(',') == std::string_view::npos;
}

/// "hh:mm:ss:zzz", where leading zeros may be missing. Any character may stand before three digits of milliseconds.
std::optional<std::chrono::milliseconds> parseTimeOfDay(std::string_view text)
{
    constexpr std::size_t kMillisecondDigits = 3;
    std::array<std::uint64_t, 3> clock{};
    char separator = ':';
    for (std::uint64_t& part : clock) {
        const std::size_t end = text.find_first_not_of("0123456789");
        if (separator != ':' || end == 0 || end > 2)
            return std::nullopt;
        part = *number(text.substr(0, end));
        separator = text[end];
        text.remove_prefix(end + 1);
    }
    const auto time = timeOfDay(clock[0], clock[1], clock[2]);
    const auto millisecond = number(text);
    const bool fits = separator == ':' ? text.size() <= kMillisecondDigits : text.size() == kMillisecondDigits;
    return time && millisecond && fits ? std::optional(*time + std::chrono::milliseconds(*millisecond)) : std::nullopt;
}

} // namespace

CsvReader::CsvReader(const QString& path) : TextLogReader(path), m_midnight(replayMidnight()) {}

bool CsvReader::readHeader(LineFile& file)
{
    Row headings;
    const auto line = file.readLine();
    if (!line || !split(line->text, headings))
        return false;
    m_stampBase = headings[Id] == kCsvHexStampsHeading ? 16 : 10;
    return true;
}

TextLogReader::Line CsvReader::parse(const TextLine& line, LogEntry& entry) const
{
    Row row;
    if (!split(line.text, row))
        return trimmed(line.text).empty() ? Line::Skipped : Line::BadRow;
    const auto id = identifier(row[Id]);
    const auto length = number(row[Length]);
    if (number(row[Direction]) == kCsvErrorDirection)
        return Line::Skipped;
    if (!id || !length)
        return Line::Unreadable;

    Ovix_CANFD_Data& frame = entry.frame;
    frame.idWord = *id;
    if (number(row[FrameFormat]).value_or(0) != 0)
        frame.idWord |= ovix::RemoteBit;
    if (number(row[FrameType]).value_or(0) != 0)
        frame.idWord |= ovix::ExtendedBit;
    frame.flags = number(row[CanType]).value_or(0) & ovix::KindMask;
    timeTextToStamp(row[Time], entry);
    return readData(frame, *length, row[Data], line.terminated) ? Line::Frame : Line::Unreadable;
}

void CsvReader::timeTextToStamp(std::string_view text, LogEntry& entry) const
{
    Ovix_CANFD_Data& frame = entry.frame;
    if (const auto time = parseTimeOfDay(text)) {
        entry.time = {LogTime::Clock::TimeOfDay, *time};
        frame.timeStamp = static_cast<std::uint64_t>(m_midnight + time->count());
        frame.receiveTime.seconds = ReceiveTime::kStampIsTime;
        return;
    }
    const auto stamp = number(text, m_stampBase);
    entry.csvTimeUnreadable = !stamp;
    frame.timeStamp = stamp.value_or(0);
    frame.receiveTime.seconds = ReceiveTime::kNoTime;
    if (frame.timeStamp != 0 && std::in_range<std::int64_t>(frame.timeStamp))
        entry.time = {LogTime::Clock::DeviceStamp, std::chrono::microseconds(frame.timeStamp)};
}
