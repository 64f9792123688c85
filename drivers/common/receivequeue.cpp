#include "drivers/common/receivequeue.h"

namespace ovix {

void ReceiveQueue::distribute(std::span<const ReceivedEntry> entries, std::span<ReceiveQueue> queues)
{
    for (auto first = entries.begin(); first != entries.end();) {
        const std::uint8_t channel = first->channel;
        const auto last =
            std::find_if(first, entries.end(), [&](const auto& entry) { return entry.channel != channel; });
        if (channel < queues.size())
            queues[channel].push({first, last});
        first = last;
    }
}

void ReceiveQueue::push(std::span<const ReceivedEntry> entries)
{
    const std::lock_guard lock(m_mutex);
    m_entries.insert(m_entries.end(), entries.begin(), entries.end());
    if (m_entries.size() > kCapacity)
        m_entries.erase(m_entries.begin(), m_entries.end() - kCapacity);
    m_grown.notify_all();
}

std::size_t ReceiveQueue::take(std::span<ReceivedEntry> records)
{
    const std::lock_guard lock(m_mutex);
    const std::size_t count = std::min(records.size(), m_entries.size());
    auto entry = m_entries.begin();
    for (ReceivedEntry& record : records.first(count)) {
        if (!entry->error) {
            record.id = entry->id;
            record.flags = entry->flags;
        }
        record.error = entry->error;
        record.length = entry->length;
        record.timestamp = entry->timestamp;
        std::copy_n(entry->data, entry->length, record.data);
        ++entry;
    }
    m_entries.erase(m_entries.begin(), entry);
    return count;
}

std::size_t ReceiveQueue::size() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries.size();
}

void ReceiveQueue::clear()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

void ReceiveQueue::waitFor(std::size_t count, std::optional<std::chrono::milliseconds> limit)
{
    std::unique_lock lock(m_mutex);
    const auto ready = [&] { return m_ended || m_entries.size() >= std::min(count, kCapacity); };
    if (limit)
        m_grown.wait_for(lock, *limit, ready);
    else
        m_grown.wait(lock, ready);
}

void ReceiveQueue::end()
{
    const std::lock_guard lock(m_mutex);
    m_ended = true;
    m_grown.notify_all();
}

} // namespace ovix
