#pragma once

#include <cstdint>

/// The window kind of the merge window, which also stands in for its channel number. Any other kind is a channel's.
inline constexpr std::uint8_t kMergeWindowKind = 255;
