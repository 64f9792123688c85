#include "tarvelon/logs/logtime.h"

#include <algorithm>

using namespace std::chrono_literals;

std::chrono::microseconds timeTextDifference(const LogTime& from, const LogTime& to)
{
    // Only a damaged time gives more, and this much can still be stretched a hundredfold and counted in nanoseconds.
    constexpr std::chrono::microseconds kLongest = std::chrono::years(1);
    return from.clock == to.clock ? std::clamp(to.value - from.value, 0us, kLongest) : 0us;
}

std::chrono::microseconds GapTimer::gapBefore(const std::optional<LogTime>& time)
{
    if (!time)
        return 0us;
    const auto gap = timeTextDifference(m_previous.value_or(*time), *time);
    m_previous = time;
    return gap;
}
