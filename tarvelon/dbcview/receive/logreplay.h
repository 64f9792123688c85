#pragma once

#include "tarvelon/core/feeds.h"
#include "tarvelon/core/guarded.h"

#include <QSet>

#include <thread>

class LogReader;
class ReplayPace;

/// One pass over a CSV, ASC or BLF log at its recorded pace, on a thread that ends with this object.
/// The owner fetches the frames that have become due.
class LogReplay
{
public:
    enum class State { Reading, Ended, Failed };

    LogReplay(const QString& path, QSet<uint32_t> shownIds, bool paused);

    /// Frames with other identifiers are passed over.
    void setShownIds(QSet<uint32_t> ids) { m_shownIds.set(std::move(ids)); }
    void setPaused(bool paused) { m_paused = paused; }

    /// Once it has left Reading, no further frame becomes due.
    State state() const { return m_state; }
    /// The stamp of each is the time to show, in milliseconds.
    std::vector<Ovix_CANFD_Data> takeDueFrames() { return m_due.takeAll(); }

    /// Ends the pass at once. No frame becomes due afterwards.
    void stop();
    /// The lines (BLF: objects) that looked like frames but could not be read. Known once the state has left Reading,
    /// or after stop().
    std::uint64_t unreadableLines() const { return m_unreadable; }

private:
    State replayLog(const QString& path, const std::stop_token& stop);
    void play(LogReader& reader, ReplayPace pace, const std::stop_token& stop);

    Guarded<QSet<uint32_t>> m_shownIds;
    std::atomic<bool> m_paused;
    std::atomic<State> m_state = State::Reading;
    std::atomic<std::uint64_t> m_unreadable = 0;
    FrameQueue m_due;
    std::jthread m_thread;
};
