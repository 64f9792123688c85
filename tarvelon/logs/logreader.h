#pragma once

#include "tarvelon/core/frame.h"
#include "tarvelon/logs/logformat.h"
#include "tarvelon/logs/logtime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>

/// A line of a CSV or ASC log. It stays valid for every reader of the same file, so a player can keep it between runs.
struct LogPosition {
    std::int64_t offset = 0; ///< Bytes from the start of the file.
    std::int64_t line = 0;   ///< The first line behind the header is 0.
    /// Of an ASC log whose times count from the line before: the sum of the times of the lines before this one.
    std::chrono::microseconds elapsed{0};

    bool operator==(const LogPosition&) const = default;
};

struct LogEntry {
    /// Identifier word, kind, length (at most 64, for classic frames 8) and data; all other bytes are 0. A number above
    /// 0x7FF is always marked extended. From CSV and ASC it also has the stamp and the replay marker with which
    /// playback shows it, from BLF the object's stamp in ns.
    Ovix_CANFD_Data frame{};
    /// Absent where a CSV row has the stamp 0 (a sent frame), and where the time cannot be read.
    std::optional<LogTime> time;
    /// CSV and ASC only.
    LogPosition position;
    /// Tells a CSV time that cannot be read from the stamp 0.
    bool csvTimeUnreadable = false;
};

enum class OpenStatus {
    Opened,
    CannotOpen,
    BadHeader, ///< A CSV header without nine fields.
};

enum class ReadStatus {
    Frame,
    End,    ///< The file ends, or is damaged from here on.
    BadRow, ///< A CSV row without nine fields. Reading on continues behind it.
};

/// Streams the frames of a log in constant memory. Error rows, blank, comment and garbled lines and BLF objects that
/// are no frames are skipped. One thread uses a reader at a time.
class LogReader
{
public:
    /// Null for a path that names no log format.
    static std::unique_ptr<LogReader> create(const QString& path);
    virtual ~LogReader() = default;

    /// Opens the file and goes to its first frame; calling it again starts another pass.
    virtual OpenStatus open() = 0;
    virtual ReadStatus next(LogEntry& entry) = 0;

    /// The lines (BLF: objects) that next() passed over because they looked like frames but could not be read.
    /// Each counts once, however many passes read it.
    std::uint64_t unreadableLines() const { return m_unreadable; }

protected:
    /// `place` grows along the file and starts again with each pass.
    void noteUnreadable(std::uint64_t place);

private:
    std::uint64_t m_unreadable = 0;
    std::optional<std::uint64_t> m_lastUnreadable;
};

/// What a scan finds out about a log.
struct LogSpan {
    std::int64_t lastLine = 0; ///< LogPosition::line of the last frame.
    std::uint32_t seconds = 0; ///< Whole seconds from the first to the last frame that has a time.
};

class LineFile;
struct TextLine;

/// A CSV or ASC reader, which can also jump and step back. Everything but open() needs an open file.
class TextLogReader : public LogReader
{
public:
    /// Null for a path that names neither CSV nor ASC.
    static std::unique_ptr<TextLogReader> create(const QString& path);
    ~TextLogReader() override;

    OpenStatus open() override;
    ReadStatus next(LogEntry& entry) override;

    /// The ASC line "End Triggerblock" ends the frames, unless this makes it a line like any other that is skipped.
    void readPastEndOfBlock() { m_stopAtEndOfBlock = false; }

    /// next() goes on with this line.
    void seek(const LogPosition& position);
    /// Read the frame adjacent to the given line, and leave the reader behind that frame. End when there is none.
    ReadStatus frameAfter(const LogPosition& position, LogEntry& entry);
    ReadStatus frameBefore(const LogPosition& position, LogEntry& entry);

    /// Goes to the first frame that lies at least `seconds` after the log's first time, or to the last line when there
    /// is none. The `line` of the result is the number of lines passed over.
    LogPosition countLinesToTime(std::uint32_t seconds, const std::stop_token& stop = {});
    /// Parses only the two ends of the file and counts the lines between. Nothing for a log without frames,
    /// and after a stop.
    std::optional<LogSpan> scan(const std::stop_token& stop = {});

protected:
    /// A line that looks like a frame but is none that can be sent is Unreadable. Skipped lines are no frames.
    enum class Line { Frame, Skipped, Unreadable, BadRow, EndOfBlock };

    explicit TextLogReader(const QString& path);

    /// Takes the header lines from the file; false rejects it.
    virtual bool readHeader(LineFile& file) = 0;
    /// Fills a cleared entry. Where the times are relative, a line with a time gets the sum of its own and the
    /// entry's position's `elapsed`, whether it is a frame or not.
    virtual Line parse(const TextLine& line, LogEntry& entry) const = 0;

    /// Set by readHeader(): each line's time counts from the line before that has one.
    bool m_relativeTimes = false;

private:
    /// Nothing at the end of the file, which leaves the entry as it is.
    std::optional<Line> readLine(LogEntry& entry);

    std::unique_ptr<LineFile> m_file;
    LogPosition m_first;
    std::int64_t m_line = 0;
    std::chrono::microseconds m_elapsed{0};
    bool m_stopAtEndOfBlock = true;
};
