#pragma once

#include "tarvelon/core/j1939.h"
#include "tarvelon/core/sendchannel.h"
#include "tarvelon/core/sendparams.h"

#include <mutex>
#include <stop_token>

/// Sends a payload that is too long for one frame with the J1939 transport protocol, one transfer at a time.
/// The peer's answers arrive, and data packets leave, only while the channel's DBC transmit window is open.
class TransportSender
{
public:
    explicit TransportSender(SendChannel& channel) : m_channel(channel) {}

    static bool isNeededFor(const TaskData& task);

    /// Fails for more than 255 packets, a refused frame, and a peer that does not clear the transfer.
    SendResult sendJ1939Transport(const std::stop_token& stop, const TaskData& task);

private:
    bool waitTransportControl(const std::stop_token& stop, const j1939::Identifier& message, j1939::Control control);

    SendChannel& m_channel;
    std::mutex m_transferMutex;
};
