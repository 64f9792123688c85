#pragma once

#include <chrono>
#include <thread>

namespace testkit {

/// Generous, because it only costs time when a test fails.
inline constexpr std::chrono::milliseconds kPatience{30'000};

/// Waits until other threads have made the condition true. Window tests use waitFor, which runs the event loop.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition, std::chrono::milliseconds limit = kPatience)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testkit
