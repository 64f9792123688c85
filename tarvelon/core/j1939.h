// The identifier fields and the transport frames of SAE J1939-21. Timing and the rules for when a transfer is
// complete belong to the senders and receivers.
#pragma once

#include "drivers/include/ovix.h"

#include <QByteArray>

namespace j1939 {

inline constexpr quint8 kTransportDataFormat = 0xEB;    ///< the PDU format of TP.DT
inline constexpr quint8 kTransportControlFormat = 0xEC; ///< the PDU format of TP.CM
inline constexpr quint8 kFirstPdu2Format = 240;
inline constexpr quint8 kGlobalAddress = 0xFF;
inline constexpr int kMaxPackets = 255;

/// Byte 0 of a TP.CM frame.
enum Control : quint8 {
    RequestToSend = 16,
    ClearToSend = 17,
    EndOfMessageAck = 19,
    BroadcastAnnounce = 32,
    Abort = 255,
};

struct Identifier {
    quint8 priority = 0;
    quint8 reserved = 0;
    quint8 dataPage = 0;
    quint8 pduFormat = 0;
    quint8 pduSpecific = 0;
    quint8 source = 0;

    /// Splits an identifier word; its bits 29 to 31 play no part.
    static constexpr Identifier fromWord(quint32 word)
    {
        return {quint8(word >> 26 & 7), quint8(word >> 25 & 1), quint8(word >> 24 & 1),
                quint8(word >> 16),     quint8(word >> 8),      quint8(word)};
    }

    /// The 29-bit identifier.
    constexpr quint32 value() const
    {
        return (priority & 7u) << 26 | (reserved & 1u) << 25 | (dataPage & 1u) << 24 | quint32(pduFormat) << 16 |
               quint32(pduSpecific) << 8 | source;
    }

    constexpr bool isPdu2() const { return pduFormat >= kFirstPdu2Format; }
    constexpr bool isTransportControl() const { return pduFormat == kTransportControlFormat; }
    constexpr bool isTransportData() const { return pduFormat == kTransportDataFormat; }
    constexpr quint8 destination() const { return isPdu2() ? kGlobalAddress : pduSpecific; }
    constexpr bool isBroadcast() const { return destination() == kGlobalAddress; }

    /// Whether this is a TP.CM from the message's destination back to its source.
    constexpr bool answers(const Identifier& message) const
    {
        return isTransportControl() && source == message.destination() && pduSpecific == message.source;
    }

    /// The parameter group number as a sender announces it, without the reserved bit.
    constexpr quint32 pgn() const
    {
        return (dataPage & 1u) << 16 | quint32(pduFormat) << 8 | (isPdu2() ? pduSpecific : 0);
    }
    constexpr quint32 pgnWithReservedBit() const { return (reserved & 1u) << 17 | pgn(); }
};

/// The eight data bytes of a TP.CM frame. `size` and `packets` hold for RTS, BAM and the acknowledgement.
struct ControlMessage {
    quint8 control = 0;
    quint16 size = 0;
    quint8 packets = 0;
    quint32 pgn = 0; ///< all three bytes

    static constexpr ControlMessage fromData(const quint8* data)
    {
        return {data[0], quint16(data[1] | data[2] << 8), data[3], quint32(data[5] | data[6] << 8 | data[7] << 16)};
    }
};

/// The payload bytes of one TP.DT frame, whose first byte is the sequence number.
constexpr int bytesPerPacket(bool canFd)
{
    return (canFd ? ovix::FdDataSize : ovix::ClassicDataSize) - 1;
}

/// 1785 bytes on classic CAN, 16065 on CAN FD.
constexpr int maxPayloadSize(bool canFd)
{
    return kMaxPackets * bytesPerPacket(canFd);
}

/// The frames that carry one long message: a BAM for a broadcast identifier, else an RTS, then the data packets.
class Transfer
{
public:
    /// `message` gives the identifier. Its marks (bits 29 to 31), channel, flags and send type go into every frame;
    /// its length and data are not read.
    Transfer(const Ovix_CANFD_Transmit_Data& message, QByteArray payload);

    Identifier identifier() const { return Identifier::fromWord(m_message.id); }
    int packetCount() const;
    /// False when the packets cannot be counted in one byte; such a transfer must not be sent.
    bool fits() const { return packetCount() <= kMaxPackets; }

    Ovix_CANFD_Transmit_Data announcement() const;
    /// `number` runs from 1 to packetCount().
    Ovix_CANFD_Transmit_Data packet(int number) const;

private:
    int packetSize() const { return bytesPerPacket(m_message.flags & ovix::FdFlag); }
    Ovix_CANFD_Transmit_Data paddedFrame(quint8 pduFormat, int length) const;

    Ovix_CANFD_Transmit_Data m_message;
    QByteArray m_payload;
};

} // namespace j1939
