#include "tarvelon/channel/pipeline/displaybuffer.h"

namespace {

std::uint32_t classificationKey(const Ovix_CANFD_Data& frame)
{
    constexpr std::uint32_t kSentBit = 1u << 31;
    return frame.idWord | (frame.isSent() ? kSentBit : 0);
}

bool hasIdentifier(const Ovix_CANFD_Data& frame, std::uint32_t id)
{
    return !frame.isError() && frame.id() == id;
}

} // namespace

DisplayMode DisplayBuffer::mode() const
{
    std::scoped_lock lock(m_mutex);
    return m_mode;
}

void DisplayBuffer::setMode(DisplayMode mode)
{
    std::scoped_lock lock(m_mutex);
    m_mode = mode;
}

bool DisplayBuffer::showsSentFrames() const
{
    std::scoped_lock lock(m_mutex);
    return m_showsSentFrames;
}

void DisplayBuffer::setShowsSentFrames(bool shown)
{
    std::scoped_lock lock(m_mutex);
    m_showsSentFrames = shown;
}

DisplayMode DisplayBuffer::insert(FrameSpan frames, std::size_t capacity)
{
    capacity = std::max<std::size_t>(capacity, 1);
    std::scoped_lock lock(m_mutex);
    for (const Ovix_CANFD_Data& frame : frames) {
        if (m_mode == DisplayMode::Scroll)
            appendScrollRow(frame, capacity);
        else if (!frame.isError() && (m_showsSentFrames || !frame.isSent()))
            appendClassifiedRow(frame, capacity);
    }
    return m_mode;
}

void DisplayBuffer::appendScrollRow(const Ovix_CANFD_Data& frame, std::size_t capacity)
{
    while (m_frames.size() >= capacity)
        m_frames.pop_front();
    m_frames.push_back(frame);
}

void DisplayBuffer::appendClassifiedRow(const Ovix_CANFD_Data& frame, std::size_t capacity)
{
    const std::uint32_t key = classificationKey(frame);
    if (const auto known = m_entryOfKey.find(key); known != m_entryOfKey.end()) {
        ClassifiedEntry& entry = *known->second;
        entry.previousFrame = entry.lastFrame;
        entry.lastFrame = frame;
        ++entry.count;
        return;
    }
    while (m_entries.size() >= capacity) {
        m_entryOfKey.erase(classificationKey(m_entries.front().lastFrame));
        m_entries.pop_front();
    }
    m_entries.push_back({.lastFrame = frame, .previousFrame = frame, .count = 1});
    m_entryOfKey[key] = &m_entries.back();
}

void DisplayBuffer::clear()
{
    std::scoped_lock lock(m_mutex);
    m_frames.clear();
    m_entries.clear();
    m_entryOfKey.clear();
}

int DisplayBuffer::entryCount() const
{
    return static_cast<int>(m_mode == DisplayMode::Scroll ? m_frames.size() : m_entries.size());
}

const Ovix_CANFD_Data& DisplayBuffer::frameAt(int position) const
{
    return m_mode == DisplayMode::Scroll ? m_frames[position] : m_entries[position].lastFrame;
}

DisplayBuffer::Page DisplayBuffer::page(int position, int rows) const
{
    std::scoped_lock lock(m_mutex);
    Page page{.total = entryCount()};
    const int lastPage = std::max(0, page.total - rows);
    page.first = position == kTail ? lastPage : std::clamp(position, 0, lastPage);
    for (int i = page.first; i < std::min(page.first + rows, page.total); ++i)
        page.entries.push_back(m_mode == DisplayMode::Scroll ? ClassifiedEntry{m_frames[i]} : m_entries[i]);
    return page;
}

std::vector<int> DisplayBuffer::findAllMatches(std::uint32_t id) const
{
    std::scoped_lock lock(m_mutex);
    std::vector<int> matches;
    for (int i = 0, count = entryCount(); i < count; ++i) {
        if (hasIdentifier(frameAt(i), id))
            matches.push_back(i);
    }
    return matches;
}

std::vector<Ovix_CANFD_Data> DisplayBuffer::history(std::uint32_t id) const
{
    std::scoped_lock lock(m_mutex);
    std::vector<Ovix_CANFD_Data> frames;
    std::ranges::copy_if(m_frames, std::back_inserter(frames),
                         [id](const Ovix_CANFD_Data& frame) { return hasIdentifier(frame, id); });
    return frames;
}

std::vector<Ovix_CANFD_Data> DisplayBuffer::scrollFrames() const
{
    std::scoped_lock lock(m_mutex);
    return {m_frames.begin(), m_frames.end()};
}

std::vector<ClassifiedEntry> DisplayBuffer::classifiedEntries() const
{
    std::scoped_lock lock(m_mutex);
    return {m_entries.begin(), m_entries.end()};
}
