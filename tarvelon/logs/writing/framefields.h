#pragma once

#include "tarvelon/core/frame.h"

/// The top bit of a data frame's error marker is its error state indicator.
inline bool errorStateOf(const Ovix_CANFD_Data& frame)
{
    return frame.errorMarker & 0x80;
}

inline bool isErrorFrame(const Ovix_CANFD_Data& frame)
{
    return frame.errorMarker == 1;
}

/// The DLC of a CAN FD frame; 15 for a length that has none.
inline std::uint8_t dlcOf(std::uint8_t length)
{
    constexpr std::array<std::uint8_t, 15> lengths{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 20, 24, 32, 48};
    return static_cast<std::uint8_t>(std::ranges::find(lengths, length) - lengths.begin());
}
