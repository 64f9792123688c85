#pragma once

#include "tarvelon/core/frame.h"

/// One row of the classified display: the frames of one identifier in one direction.
struct ClassifiedEntry {
    Ovix_CANFD_Data lastFrame;
    Ovix_CANFD_Data previousFrame; ///< The frame before the last; the same as the last while there is only one.
    std::uint32_t count = 0;

    /// Milliseconds between the last two frames.
    double period() const { return millisecondsBetween(previousFrame, lastFrame); }
};
