#include "tarvelon/logs/reading/csvreader.h"

#include "tarvelon/logs/reading/fields.h"
#include "tarvelon/logs/reading/linefile.h"

#include <limits>
#include <utility>

using namespace logfields;

namespace {

enum Column { Direction, Time, Name, Id, CanType, FrameFormat, FrameType, Length, Data, ColumnCount };
using Row = std::array<std::string_view, ColumnCount>;

/// With `exactly`, false for a line of more than nine fields too; else the fields behind the ninth are left out.
bool split(std::string_view line, Row& row, bool exactly = true)
{
    for (int column = 0; column < Data; ++column) {
        const auto comma = std::ranges::find(line, ',');
        if (comma == line.end())
            return false;
        row[column] = {line.begin(), comma};
        line = {comma + 1, line.end()};
    }
    const std::size_t end = line.find(',');
    row[Data] = line.substr(0, end);
    return !exactly || end == std::string_view::npos;
}

/// The heading ends with `marks` in this order and a closing bracket; the texts between them are translated.
bool hasLegend(std::string_view heading, std::initializer_list<std::string_view> marks)
{
    for (const std::string_view mark : marks) {
        const std::size_t place = heading.find(mark);
        if (place == std::string_view::npos)
            return false;
        heading.remove_prefix(place + mark.size());
    }
    return heading.ends_with(')');
}

/// The headings that the recorder writes, in whatever language.
bool isRecorderHeading(const Row& headings)
{
    return hasLegend(headings[Direction], {"(0:", "1:", "2:"}) &&
           (headings[Id] == "ID" || headings[Id] == kCsvHexStampsHeading) &&
           hasLegend(headings[CanType], {"(0:CAN 2:CANFD 3:"}) && hasLegend(headings[FrameFormat], {"(0:", "1:"}) &&
           hasLegend(headings[FrameType], {"(0:", "1:"});
}

bool lowByteIsSet(std::string_view text)
{
    return (number(text).value_or(0) & 0xFF) != 0;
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

CsvReader::CsvReader(const QString& path, CsvLayout layout)
    : TextLogReader(path), m_midnight(replayMidnight()), m_layout(layout)
{
}

bool CsvReader::readHeader(LineFile& file)
{
    Row headings;
    const auto line = file.readLine();
    const bool nineFields = line && split(line->text, headings);
    m_recorderRows = m_layout == CsvLayout::Recorder || (nineFields && isRecorderHeading(headings));
    if (!m_recorderRows)
        return true; // Any heading, even none, starts a log of frame columns.
    if (!nineFields)
        return false;
    m_stampBase = headings[Id] == kCsvHexStampsHeading ? 16 : 10;
    return true;
}

TextLogReader::Line CsvReader::parse(const TextLine& line, LogEntry& entry) const
{
    if (!m_recorderRows)
        return parseFrameColumns(line, entry);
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

TextLogReader::Line CsvReader::parseFrameColumns(const TextLine& line, LogEntry& entry) const
{
    Row row;
    if (!split(line.text, row, false))
        return trimmed(line.text).empty() ? Line::Skipped : Line::Unreadable;
    const auto id = identifier(row[Id]);
    const auto length = number(row[Length]);
    // Of the length only its low byte counts.
    const auto bytes = static_cast<std::uint8_t>(length.value_or(0));
    if (!id || *id > ovix::IdMask || !length || bytes > ovix::FdDataSize)
        return Line::Unreadable;

    Ovix_CANFD_Data& frame = entry.frame;
    frame.idWord = *id;
    if (lowByteIsSet(row[FrameFormat]))
        frame.idWord |= ovix::RemoteBit;
    if (lowByteIsSet(row[FrameType]))
        frame.idWord |= ovix::ExtendedBit;
    frame.flags = bytes > ovix::ClassicDataSize ? ovix::KindFd : ovix::KindClassic;
    timeTextToStamp(row[Time], entry);
    return readData(frame, bytes, row[Data], line.terminated) ? Line::Frame : Line::Unreadable;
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
    if (!m_recorderRows) {
        // Whole milliseconds.
        constexpr std::uint64_t kMostMilliseconds = std::numeric_limits<std::int64_t>::max() / 1000;
        const auto milliseconds = number(text);
        entry.csvTimeUnreadable = !milliseconds || *milliseconds > kMostMilliseconds;
        if (!entry.csvTimeUnreadable) {
            const std::chrono::milliseconds time(*milliseconds);
            entry.time = {LogTime::Clock::DeviceStamp, time};
            frame.timeStamp = static_cast<std::uint64_t>(std::chrono::microseconds(time).count());
        }
        frame.receiveTime.seconds = ReceiveTime::kNoTime;
        return;
    }
    const auto stamp = number(text, m_stampBase);
    entry.csvTimeUnreadable = !stamp;
    frame.timeStamp = stamp.value_or(0);
    frame.receiveTime.seconds = ReceiveTime::kNoTime;
    if (frame.timeStamp != 0 && std::in_range<std::int64_t>(frame.timeStamp))
        entry.time = {LogTime::Clock::DeviceStamp, std::chrono::microseconds(frame.timeStamp)};
}
