#pragma once

#include <QFile>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct TextLine {
    std::string_view text; ///< Without LF or CR LF; valid until the file is used again.
    bool terminated = true;
};

/// Reads a file's lines through a window of fixed size, forward and backward.
class LineFile
{
public:
    explicit LineFile(const QString& path);

    /// Opens the file afresh, at its start.
    bool open();
    /// Nothing at the end of the file. A line too long for the window is no line of a log, and reads as "?".
    std::optional<TextLine> readLine();

    std::int64_t offset() const { return m_offset; }
    void seek(std::int64_t offset) { m_offset = offset; }
    /// Where the line begins that ends at the given offset.
    std::int64_t startOfLineBefore(std::int64_t offset);

private:
    void load(std::int64_t offset);
    bool holds(std::int64_t offset) const;
    bool windowIsFull() const { return m_window.size() == m_buffer.size(); }
    TextLine skipOverlongLine();

    QFile m_file;
    std::vector<char> m_buffer;
    std::string_view m_window;
    std::int64_t m_windowOffset = 0;
    std::int64_t m_offset = 0;
};
