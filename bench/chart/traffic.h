#pragma once

#include "testing/chartkit/numberedframe.h"

/// Frames of chartkit's numbered traffic, on one channel.
inline constexpr int kFramesPerSecond = 20'000;
inline constexpr int kFrameCount = 20 * kFramesPerSecond;
