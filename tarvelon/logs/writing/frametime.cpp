#include "tarvelon/logs/writing/frametime.h"

std::optional<std::int64_t> wallClockOf(const Ovix_CANFD_Data& frame)
{
    if (frame.receiveTime.seconds == ReceiveTime::kNoTime)
        return std::nullopt;
    if (frame.receiveTime.seconds == ReceiveTime::kStampIsTime)
        return static_cast<std::int64_t>(frame.timeStamp);
    return frame.receiveTime.epochMilliseconds();
}

std::optional<QDateTime> logStartOf(const Ovix_CANFD_Data& first)
{
    const auto wallClock = wallClockOf(first);
    return wallClock ? std::optional(QDateTime::fromMSecsSinceEpoch(*wallClock)) : std::nullopt;
}

std::uint64_t ElapsedClock::advance(const Ovix_CANFD_Data& frame)
{
    // Frames of several threads are queued slightly out of order. More than this means that the clock was set.
    constexpr std::int64_t kLatestArrival = 1000;

    const auto wallClock = wallClockOf(frame);
    if (!wallClock && frame.timeStamp == 0)
        return m_elapsed; // A replayed row of a sent frame tells no time.
    const std::int64_t time = wallClock.value_or(frame.timeStamp / 1000);
    const Origin origin = !wallClock                                               ? Origin::ReplayedStamp
                          : frame.receiveTime.seconds == ReceiveTime::kStampIsTime ? Origin::ReplayedTime
                                                                                   : Origin::Live;

    const std::int64_t gap = origin == m_origin ? time - m_reference : 0;
    if (gap > 0)
        m_elapsed += gap;
    if (gap >= 0 || (m_dialect == LogDialect::Recording && -gap > kLatestArrival))
        m_reference = time;
    m_origin = origin;
    return m_elapsed;
}
