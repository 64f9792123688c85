#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

/// Waits for the deadline, or less when a stop is requested; false then. Periodic work advances one deadline by its
/// period, so that it does not drift.
inline bool sleepUntil(const std::stop_token& stop, std::chrono::steady_clock::time_point deadline)
{
    if (std::chrono::steady_clock::now() < deadline) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_until(lock, stop, deadline, [] { return false; });
    }
    return !stop.stop_requested();
}

inline bool sleepFor(const std::stop_token& stop, std::chrono::steady_clock::duration pause)
{
    return sleepUntil(stop, std::chrono::steady_clock::now() + pause);
}
