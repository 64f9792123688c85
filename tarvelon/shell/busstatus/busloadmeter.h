#pragma once

#include "common/bittiming.h"

#include <chrono>

/// Turns the running counters of one channel, read once a period, into figures per second.
class BusLoadMeter
{
public:
    static constexpr std::chrono::milliseconds kPeriod{333};

    struct Counters {
        uint32_t frames = 0;
        uint32_t bits = 0;
    };

    struct Load {
        uint32_t framesPerSecond = 0;
        uint32_t usagePercent = 0;
    };

    /// A data word of 0 means that the channel has no data phase of its own.
    BusLoadMeter(uint32_t arbitrationWord, uint32_t dataWord, Counters start)
        : m_capacity(capacity(arbitrationWord, dataWord)), m_previous(start)
    {
    }

    Load sample(Counters now)
    {
        const uint32_t frames = (now.frames - m_previous.frames) * kPeriodsPerSecond;
        const uint32_t bits = (now.bits - m_previous.bits) * kPeriodsPerSecond;
        m_previous = now;
        return {frames, static_cast<uint32_t>(double(bits) / m_capacity * 100 + 0.5)};
    }

private:
    static constexpr uint32_t kPeriodsPerSecond = 3;

    // An estimate in bits per second: a frame with a data phase is taken to have 95 % of its bits there.
    static uint32_t capacity(uint32_t arbitrationWord, uint32_t dataWord)
    {
        const uint32_t arbitrationRate = bittiming::arbitrationRate(arbitrationWord);
        if (dataWord == 0)
            return arbitrationRate;
        return static_cast<uint32_t>(arbitrationRate * 0.05 + bittiming::dataRate(dataWord) * 0.95);
    }

    uint32_t m_capacity;
    Counters m_previous;
};
