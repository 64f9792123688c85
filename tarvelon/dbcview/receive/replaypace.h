#pragma once

#include "tarvelon/logs/logreader.h"

/// The time that the receive view shows for a log's frame, and how long its replay waits after that frame.
class ReplayPace
{
public:
    struct Step {
        uint32_t milliseconds = 0;
        /// The gap that the log has before the frame; 0 between equal stamps.
        std::chrono::microseconds wait{0};
    };

    explicit ReplayPace(LogFormat format) : m_format(format) {}

    /// Only a CSV log spends time on frames that are not shown.
    Step next(const LogEntry& entry, bool shown);

private:
    Step nextBlf(uint64_t nanoseconds);

    LogFormat m_format;
    GapTimer m_gaps;
    uint64_t m_previousBlfStamp = 0;
};
