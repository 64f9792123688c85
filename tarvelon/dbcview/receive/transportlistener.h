#pragma once

#include "tarvelon/dbcview/receive/messagetable.h"

#include <bitset>
#include <optional>

/// Follows one J1939 transfer at a time, broadcast or peer to peer, without ever answering it. It collects as many
/// bytes as the database gives the message, whatever the sender announces.
class TransportListener
{
public:
    static bool isTransportFrame(const Ovix_CANFD_Data& frame);

    /// Gives the message that this transport frame completes.
    std::optional<ReceivedMessage> handle(const Ovix_CANFD_Data& frame, const MessageTable& messages);
    void reset() { m_tpTransfer.reset(); }

private:
    struct TpTransfer {
        /// Its data is the buffer that the packets fill.
        ReceivedMessage result;
        uint8_t source = 0;
        uint8_t destination = 0;
        int packetSize = 0;
        int received = 0;
        std::bitset<256> counted;

        bool isComplete() const { return received >= result.data.size(); }
    };

    std::optional<ReceivedMessage> handleTpCm(const Ovix_CANFD_Data& frame, const MessageTable& messages);
    std::optional<ReceivedMessage> handleTpDt(const Ovix_CANFD_Data& frame);
    void handleAnnouncement(const Ovix_CANFD_Data& frame, const MessageTable& messages);
    std::optional<ReceivedMessage> finishTpMessage(uint64_t time);
    bool isOpen(uint8_t source, uint8_t destination) const;

    std::optional<TpTransfer> m_tpTransfer;
};
