#include "tarvelon/dbcview/receive/replaypace.h"

#include <cmath>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr uint64_t kNanosecondsPerMillisecond = 1'000'000;
constexpr uint64_t kNanosecondsPerMicrosecond = 1000;
constexpr uint32_t kUnreadableTime = 0xFFFFFFFF;
/// Only a damaged stamp gives more; the limit keeps deadlines from overflowing.
constexpr std::chrono::milliseconds kLongestBlfWait = std::chrono::years(1);

} // namespace

ReplayPace::Step ReplayPace::next(const LogEntry& entry, bool shown)
{
    if (!shown && m_format != LogFormat::Csv)
        return {};
    if (m_format == LogFormat::Blf)
        return nextBlf(entry.frame.timeStamp);
    if (entry.csvTimeUnreadable) {
        m_gaps.reset();
        return {kUnreadableTime};
    }

    std::optional<LogTime> time = entry.time;
    if (time && m_format == LogFormat::Asc)
        time->value = std::chrono::milliseconds(std::llround(time->value / 1.0ms));
    return {time ? static_cast<uint32_t>(time->value / 1ms) : 0, m_gaps.gapBefore(time)};
}

ReplayPace::Step ReplayPace::nextBlf(uint64_t nanoseconds)
{
    const uint64_t previous = std::exchange(m_previousBlfStamp, nanoseconds);
    const auto shownTime = static_cast<uint32_t>(nanoseconds / kNanosecondsPerMillisecond);
    if (nanoseconds < previous)
        return {shownTime};
    // Whole microseconds of both stamps, so that the waits add up to the log's own span however dense it is.
    const std::chrono::microseconds gap(nanoseconds / kNanosecondsPerMicrosecond -
                                        previous / kNanosecondsPerMicrosecond);
    return {shownTime, std::min<std::chrono::microseconds>(gap, kLongestBlfWait)};
}
