#pragma once

#include "common/canlimits.h"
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
    const auto match = std::find(kDataLengths.begin(), kDataLengths.end() - 1, length);
    return static_cast<std::uint8_t>(match - kDataLengths.begin());
}
