#pragma once

#include "drivers/common/entry.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace ovix {

/// The received entries of one channel. When nobody reads them, the oldest make room.
class ReceiveQueue
{
public:
    static constexpr std::size_t kCapacity = 1'000'000;

    /// Each entry goes to the queue that its `channel` names, with one lock for a run of them.
    static void distribute(std::span<const ReceivedEntry> entries, std::span<ReceiveQueue> queues);

    void push(std::span<const ReceivedEntry> entries);
    /// Fills the caller's records from the front, writing only the fields that each entry has.
    std::size_t take(std::span<ReceivedEntry> records);
    std::size_t size() const;
    void clear();

    /// Waits until `count` entries are queued, the time is up or the queue has ended.
    void waitFor(std::size_t count, std::optional<std::chrono::milliseconds> limit);
    /// Tells present and future waiters that no more entries will come.
    void end();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_grown;
    std::deque<ReceivedEntry> m_entries;
    bool m_ended = false;
};

} // namespace ovix
