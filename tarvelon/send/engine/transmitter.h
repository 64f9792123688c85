#pragma once

#include "tarvelon/core/sendchannel.h"

#include <vector>

/// Where a sender's frames go once they are on the bus and counted.
struct SentRoutes {
    bool display = true;
    bool mergeWindow = true;
    bool recorder = false;
};

/// The step that every sender repeats: mark records as sent on this channel, transmit, count and pass them on.
/// Each thread uses its own.
class Transmitter
{
public:
    explicit Transmitter(SendChannel& channel, SentRoutes routes = {}) : m_channel(channel), m_routes(routes) {}

    /// One driver call. When the adapter refuses, nothing is counted or shown.
    [[nodiscard]] bool send(std::span<Ovix_CANFD_Transmit_Data> records);
    [[nodiscard]] bool send(Ovix_CANFD_Transmit_Data record) { return send({&record, 1}); }

    /// The frames of the last call, refused or not.
    FrameSpan frames() const { return m_frames; }

private:
    SendChannel& m_channel;
    SentRoutes m_routes;
    std::vector<Ovix_CANFD_Data> m_frames;
};
