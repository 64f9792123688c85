#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

/// The time that a log gives to one frame.
struct LogTime {
    enum class Clock {
        TimeOfDay,   ///< CSV "12:00:00:000": counts from midnight.
        DeviceStamp, ///< CSV time without a colon: the adapter's clock.
        Elapsed,     ///< ASC and BLF: counts from the start of the recording.
    };

    Clock clock = Clock::Elapsed;
    std::chrono::microseconds value{0};

    bool operator==(const LogTime&) const = default;
};

/// Sums of times are kept within this, so that those of a damaged log cannot overflow.
constexpr std::chrono::microseconds kLongestLogTime = std::chrono::years(10000);

constexpr std::chrono::microseconds boundedLogTime(std::chrono::microseconds time)
{
    return std::clamp(time, -kLongestLogTime, kLongestLogTime);
}

/// The time that passes from one frame to another: 0 when it runs backward or the clocks differ.
std::chrono::microseconds timeTextDifference(const LogTime& from, const LogTime& to);

/// Turns the times of successive frames into the waits before them.
class GapTimer
{
public:
    /// 0 for the first frame. A frame without a time waits 0 and leaves the previous time as it is.
    std::chrono::microseconds gapBefore(const std::optional<LogTime>& time);
    void reset() { m_previous.reset(); }

private:
    std::optional<LogTime> m_previous;
};
