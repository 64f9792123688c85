#pragma once

#include "tarvelon/core/frame.h"
#include "tarvelon/core/j1939.h"

#include <QByteArray>

#include <bitset>
#include <optional>

namespace charging {

/// A whole message, not yet decoded.
struct RawMessage {
    /// The `id` of a message that came in several frames.
    static constexpr unsigned int kReassembledId = 1111;

    int pgn = 0;
    QByteArray bytes;
    unsigned int id = 0;

    bool operator==(const RawMessage&) const = default;
};

/// Turns the frames of one channel into messages. It follows one RTS transfer at a time, which is all that a charger
/// and a battery need; a long message counts once it is acknowledged, and broadcast transfers never do.
class TransportReassembly
{
public:
    /// The message that the frame is or completes.
    std::optional<RawMessage> take(const Ovix_CANFD_Data& frame);

private:
    struct Transfer {
        quint8 source;
        quint8 destination;
        RawMessage message;
        std::bitset<j1939::kMaxPackets> missingPackets;
    };

    std::optional<RawMessage> onTransportControl(j1939::Identifier id, const Ovix_CANFD_Data& frame);
    void onRequestToSend(j1939::Identifier id, const j1939::ControlMessage& request);
    void onTransportData(j1939::Identifier id, std::span<const quint8> packet);

    std::optional<Transfer> m_transfer;
};

} // namespace charging
