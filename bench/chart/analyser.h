#pragma once

#include <cstdint>

/// The message on the bus. Its one signal is the moment of sending, so a number tile tells how old its value is.
inline constexpr uint32_t kMessageId = 0x123;
inline constexpr int kFramesPerSecond = 20'000;
inline constexpr int kFrameCount = 20 * kFramesPerSecond;

/// Of a clock that all processes share.
uint64_t microsecondsNow();

/// Runs the analyser on a simulated adapter with its chart feed open. A line on standard input starts the traffic,
/// and the end of the input ends the run.
void runAnalyser();
