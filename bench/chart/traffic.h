#pragma once

#include <chrono>
#include <cstdint>

/// The message on the bus. Its one signal is the moment of sending, so a number tile tells how old its value is.
inline constexpr uint32_t kMessageId = 0x123;
inline constexpr int kFramesPerSecond = 20'000;
inline constexpr int kFrameCount = 20 * kFramesPerSecond;

/// Of a clock that all processes share.
inline uint64_t microsecondsNow()
{
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}
