#pragma once

#include "grelmar/link/canfdframe.h"

#include <atomic>
#include <vector>

/// Carries frames from one producer thread to one consumer thread without a lock.
class SpscRingBuffer
{
public:
    /// One slot stays free, which tells a full ring from an empty one.
    static constexpr uint32_t kSlotCount = 32768;

    /// False when the ring is full.
    bool push(const CANFD_Frame& frame)
    {
        const uint32_t head = m_head.load(std::memory_order_relaxed);
        if (next(head) == m_tail.load(std::memory_order_acquire))
            return false;
        m_slots[head] = frame;
        m_head.store(next(head), std::memory_order_release);
        return true;
    }

    /// False when the ring is empty.
    bool pop(CANFD_Frame& out)
    {
        const uint32_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail == m_head.load(std::memory_order_acquire))
            return false;
        out = m_slots[tail];
        m_tail.store(next(tail), std::memory_order_release);
        return true;
    }

private:
    static constexpr size_t kCacheLine = 64;

    static uint32_t next(uint32_t index) { return (index + 1) % kSlotCount; }

    alignas(kCacheLine) std::atomic<uint32_t> m_tail = 0;
    alignas(kCacheLine) std::atomic<uint32_t> m_head = 0;
    alignas(kCacheLine) std::vector<CANFD_Frame> m_slots = std::vector<CANFD_Frame>(kSlotCount);
};
