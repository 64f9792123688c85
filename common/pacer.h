#pragma once

#include "common/sleep.h"

/// Measures successive pauses against one deadline, so that the time spent sending does not add up.
class Pacer
{
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(std::stop_token stop) : m_stop(std::move(stop)) {}

    /// False when the send was stopped, before or during the pause.
    bool wait(Clock::duration pause)
    {
        m_deadline = std::max(m_deadline + pause, Clock::now() - kMaxLag);
        return sleepUntil(m_stop, m_deadline);
    }

    /// The next pause counts from now.
    void restart() { m_deadline = Clock::now(); }

private:
    /// A longer delay is not made up for: that would put a burst on the bus.
    static constexpr std::chrono::milliseconds kMaxLag{50};

    std::stop_token m_stop;
    Clock::time_point m_deadline = Clock::now();
};
