#pragma once

#include "tarvelon/core/classifiedentry.h"

#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

enum class DisplayMode { Scroll, Classified };

/// What a channel window can show: the latest frames in their order, and one entry for each identifier and
/// direction. Only the buffer of the current mode is filled; the other keeps what it had. Safe from any thread.
class DisplayBuffer
{
public:
    /// The position that asks page() for the last entries.
    static constexpr int kTail = -1;

    /// A screenful of the current buffer. In scroll mode an entry is just its `lastFrame`.
    struct Page {
        int first = 0;
        int total = 0;
        std::vector<ClassifiedEntry> entries;
    };

    DisplayMode mode() const;
    void setMode(DisplayMode mode);
    /// Whether the classified buffer takes sent frames. The scroll buffer always does.
    bool showsSentFrames() const;
    void setShowsSentFrames(bool shown);

    /// Drops the oldest entries beyond `capacity`, and tells which buffer got the frames.
    DisplayMode insert(FrameSpan frames, std::size_t capacity);
    void clear();

    Page page(int position, int rows) const;
    /// The positions in the current buffer that hold this identifier, ascending.
    std::vector<int> findAllMatches(std::uint32_t id) const;
    /// The frames of the scroll buffer that have this identifier.
    std::vector<Ovix_CANFD_Data> history(std::uint32_t id) const;

    std::vector<Ovix_CANFD_Data> scrollFrames() const;
    /// In the order of their first frames.
    std::vector<ClassifiedEntry> classifiedEntries() const;

private:
    void appendScrollRow(const Ovix_CANFD_Data& frame, std::size_t capacity);
    void appendClassifiedRow(const Ovix_CANFD_Data& frame, std::size_t capacity);
    int entryCount() const;
    const Ovix_CANFD_Data& frameAt(int position) const;

    mutable std::mutex m_mutex;
    DisplayMode m_mode = DisplayMode::Scroll;
    bool m_showsSentFrames = true;
    std::deque<Ovix_CANFD_Data> m_frames;
    std::deque<ClassifiedEntry> m_entries;
    /// Points into m_entries, whose elements stay in place while it grows and shrinks at its ends.
    std::unordered_map<std::uint32_t, ClassifiedEntry*> m_entryOfKey;
};
