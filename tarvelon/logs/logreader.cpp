#include "tarvelon/logs/logreader.h"

#include "tarvelon/logs/reading/ascreader.h"
#include "tarvelon/logs/reading/blfreader.h"
#include "tarvelon/logs/reading/csvreader.h"
#include "tarvelon/logs/reading/fields.h"
#include "tarvelon/logs/reading/linefile.h"

std::unique_ptr<LogReader> LogReader::create(const QString& path)
{
    if (logFormatOf(path) == LogFormat::Blf)
        return std::make_unique<BlfReader>(path);
    return TextLogReader::create(path);
}

void LogReader::noteUnreadable(std::uint64_t place)
{
    if (m_lastUnreadable && place <= *m_lastUnreadable)
        return;
    m_lastUnreadable = place;
    ++m_unreadable;
}

std::unique_ptr<TextLogReader> TextLogReader::create(const QString& path)
{
    const auto format = logFormatOf(path);
    if (format == LogFormat::Csv)
        return std::make_unique<CsvReader>(path);
    if (format == LogFormat::Asc)
        return std::make_unique<AscReader>(path);
    return nullptr;
}

TextLogReader::TextLogReader(const QString& path) : m_file(std::make_unique<LineFile>(path)) {}

TextLogReader::~TextLogReader() = default;

OpenStatus TextLogReader::open()
{
    if (!m_file->open())
        return OpenStatus::CannotOpen;
    m_relativeTimes = false;
    if (!readHeader(*m_file))
        return OpenStatus::BadHeader;
    m_first = {m_file->offset(), 0};
    m_line = 0;
    m_elapsed = {};
    return OpenStatus::Opened;
}

ReadStatus TextLogReader::next(LogEntry& entry)
{
    while (const auto line = readLine(entry)) {
        if (line == Line::Frame)
            return ReadStatus::Frame;
        if (line == Line::BadRow)
            return ReadStatus::BadRow;
        if (line == Line::Unreadable)
            noteUnreadable(static_cast<std::uint64_t>(entry.position.offset));
        if (line == Line::EndOfBlock && m_stopAtEndOfBlock) {
            seek(entry.position);
            break;
        }
    }
    return ReadStatus::End;
}

void TextLogReader::seek(const LogPosition& position)
{
    // A position that was never set stands for the first line.
    const LogPosition& target = position.offset < m_first.offset ? m_first : position;
    m_file->seek(target.offset);
    m_line = target.line;
    m_elapsed = target.elapsed;
}

ReadStatus TextLogReader::frameAfter(const LogPosition& position, LogEntry& entry)
{
    seek(position);
    readLine(entry);
    return next(entry);
}

ReadStatus TextLogReader::frameBefore(const LogPosition& position, LogEntry& entry)
{
    LogPosition current = position;
    while (current.offset > m_first.offset) {
        current = {m_file->startOfLineBefore(current.offset), current.line - 1, current.elapsed};
        seek(current);
        auto line = readLine(entry);
        if (m_relativeTimes && entry.time) {
            // The line ends where the sum is known; what it adds to the sum is its own time.
            current.elapsed = boundedLogTime(current.elapsed - (entry.time->value - current.elapsed));
            seek(current);
            line = readLine(entry);
        }
        if (line == Line::Frame)
            return ReadStatus::Frame;
        if (line == Line::BadRow)
            return ReadStatus::BadRow;
        if (!line)
            break;
    }
    return ReadStatus::End;
}

LogPosition TextLogReader::countLinesToTime(std::uint32_t seconds, const std::stop_token& stop)
{
    LogEntry entry{.position = m_first};
    std::optional<LogTime> first;
    seek(m_first);
    while (seconds != 0 && !stop.stop_requested()) {
        const auto line = readLine(entry);
        if (!line)
            break;
        if (line != Line::Frame || !entry.time)
            continue;
        if (!first)
            first = entry.time;
        if (timeTextDifference(*first, *entry.time) >= std::chrono::seconds(seconds))
            break;
    }
    seek(entry.position);
    return entry.position;
}

std::optional<LogSpan> TextLogReader::scan(const std::stop_token& stop)
{
    LogEntry entry;
    std::optional<LogTime> first;
    seek(m_first);
    for (std::optional<Line> line; !first && !stop.stop_requested() && (line = readLine(entry));) {
        if (line == Line::Frame)
            first = entry.time;
    }
    // The sum of relative times at the end needs every line's time.
    if (m_relativeTimes) {
        while (!stop.stop_requested() && readLine(entry)) {
        }
    } else {
        while (!stop.stop_requested() && m_file->readLine())
            ++m_line;
    }

    std::optional<LogSpan> span;
    LogPosition position{m_file->offset(), m_line, m_elapsed};
    for (ReadStatus status; (status = frameBefore(position, entry)) != ReadStatus::End; position = entry.position) {
        if (stop.stop_requested())
            break;
        if (status != ReadStatus::Frame)
            continue;
        if (!span)
            span = LogSpan{.lastLine = entry.position.line};
        if (first && entry.time)
            span->seconds =
                static_cast<std::uint32_t>(timeTextDifference(*first, *entry.time) / std::chrono::seconds(1));
        if (!first || entry.time)
            break;
    }
    seek(m_first);
    return stop.stop_requested() ? std::nullopt : span;
}

std::optional<TextLogReader::Line> TextLogReader::readLine(LogEntry& entry)
{
    const LogPosition position{m_file->offset(), m_line, m_elapsed};
    const auto line = m_file->readLine();
    if (!line)
        return std::nullopt;
    ++m_line;
    entry = {.position = position};
    const Line kind = parse(*line, entry);
    if (kind == Line::Frame)
        logfields::markLongIdentifierExtended(entry.frame);
    if (m_relativeTimes && entry.time)
        m_elapsed = entry.time->value;
    return kind;
}
