#include "tarvelon/logs/reading/linefile.h"

#include <algorithm>

namespace {
constexpr std::int64_t kWindowSize = 128 * 1024;
constexpr auto kNotFound = std::string_view::npos;
} // namespace

LineFile::LineFile(const QString& path) : m_file(path), m_buffer(kWindowSize) {}

bool LineFile::open()
{
    m_file.close();
    m_window = {};
    m_offset = 0;
    return m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

std::optional<TextLine> LineFile::readLine()
{
    std::string_view rest = holds(m_offset) ? m_window.substr(m_offset - m_windowOffset) : std::string_view();
    std::size_t end = rest.find('\n');
    if (end == kNotFound) {
        load(m_offset);
        rest = m_window;
        end = rest.find('\n');
        if (rest.empty())
            return std::nullopt;
        if (end == kNotFound && windowIsFull())
            return skipOverlongLine();
    }

    TextLine line{rest.substr(0, end), end != kNotFound};
    m_offset += std::ssize(line.text) + line.terminated;
    if (line.text.ends_with('\r'))
        line.text.remove_suffix(1);
    return line;
}

TextLine LineFile::skipOverlongLine()
{
    std::size_t end = kNotFound;
    while (end == kNotFound && windowIsFull()) {
        load(m_windowOffset + kWindowSize);
        end = m_window.find('\n');
    }
    m_offset = m_windowOffset + static_cast<std::int64_t>(end == kNotFound ? m_window.size() : end + 1);
    return {"?", end != kNotFound};
}

std::int64_t LineFile::startOfLineBefore(std::int64_t offset)
{
    // The byte before the offset is the line's own line feed.
    for (std::int64_t last = offset - 2; last >= 0; last = m_windowOffset - 1) {
        if (!holds(last))
            load(std::max<std::int64_t>(0, last - kWindowSize / 2));
        if (const std::size_t found = m_window.rfind('\n', last - m_windowOffset); found != kNotFound)
            return m_windowOffset + static_cast<std::int64_t>(found) + 1;
    }
    return 0;
}

void LineFile::load(std::int64_t offset)
{
    const qint64 count = m_file.seek(offset) ? m_file.read(m_buffer.data(), kWindowSize) : 0;
    m_window = {m_buffer.data(), static_cast<std::size_t>(std::max<qint64>(count, 0))};
    m_windowOffset = offset;
}

bool LineFile::holds(std::int64_t offset) const
{
    return offset >= m_windowOffset && offset - m_windowOffset < std::ssize(m_window);
}
