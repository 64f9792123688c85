// The senders that repeat a single frame.
#pragma once

#include "tarvelon/core/sendchannel.h"
#include "tarvelon/core/sendparams.h"

#include <stop_token>

struct BaseSendRequest {
    /// In `increase`; the other bits are the data rule.
    static constexpr quint8 kIdentifierIncrease = 0x80;

    quint32 times = 0;    ///< frames in all
    quint32 interval = 0; ///< milliseconds between two calls
    quint8 increase = 0;
    quint8 framesPerCall = 1;
    Ovix_CANFD_Transmit_Data record{};
};

/// The identifier rises from frame to frame, the data from call to call.
SendResult baseSendThread(SendChannel& channel, const std::stop_token& stop, const BaseSendRequest& request);

/// The OBD page's request: transmitted as it is, and neither shown nor counted.
void singleFrameSendThread(SendChannel& channel, const Ovix_CANFD_Data& frame);

/// `counts` calls of `frames` copies each, without a pause. An open J1939 view gets the frames, or a mark of failure.
void repeatJ1939Frame(SendChannel& channel, const std::stop_token& stop, quint32 counts, quint8 frames,
                      const Ovix_CANFD_Transmit_Data& record);
