#pragma once

#include "tarvelon/core/controllerstatus.h"
#include "tarvelon/core/frame.h"

/// One entry of a channel's list of error frames.
struct ErrorFrameRecord {
    ReceiveTime receiveTime;
    std::array<std::uint8_t, ControllerStatus::kByteCount> data{};
};
