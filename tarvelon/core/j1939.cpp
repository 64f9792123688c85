#include "tarvelon/core/j1939.h"

#include <algorithm>

namespace j1939 {

namespace {
constexpr quint8 kPadding = 0xFF;
}

Transfer::Transfer(const Ovix_CANFD_Transmit_Data& message, QByteArray payload)
    : m_message(message), m_payload(std::move(payload))
{
}

int Transfer::packetCount() const
{
    return (m_payload.size() + packetSize() - 1) / packetSize();
}

Ovix_CANFD_Transmit_Data Transfer::announcement() const
{
    const quint32 pgn = identifier().pgn();
    Ovix_CANFD_Transmit_Data frame = paddedFrame(kTransportControlFormat, ovix::ClassicDataSize);
    frame.data[0] = identifier().isBroadcast() ? BroadcastAnnounce : RequestToSend;
    frame.data[1] = quint8(m_payload.size());
    frame.data[2] = quint8(m_payload.size() >> 8);
    frame.data[3] = quint8(packetCount());
    frame.data[5] = quint8(pgn);
    frame.data[6] = quint8(pgn >> 8);
    frame.data[7] = quint8(pgn >> 16);
    return frame;
}

Ovix_CANFD_Transmit_Data Transfer::packet(int number) const
{
    Ovix_CANFD_Transmit_Data frame = paddedFrame(kTransportDataFormat, packetSize() + 1);
    frame.data[0] = quint8(number);
    std::ranges::copy(m_payload.mid((number - 1) * packetSize(), packetSize()), frame.data + 1);
    return frame;
}

// The transport's own parameter groups lie on data page 0, whatever page the message is on.
Ovix_CANFD_Transmit_Data Transfer::paddedFrame(quint8 pduFormat, int length) const
{
    const Identifier message = identifier();
    const Identifier transport{.priority = message.priority,
                               .pduFormat = pduFormat,
                               .pduSpecific = message.destination(),
                               .source = message.source};
    Ovix_CANFD_Transmit_Data frame{.id = transport.value() | (m_message.id & ~ovix::IdMask),
                                   .length = quint8(length),
                                   .channel = m_message.channel,
                                   .flags = m_message.flags,
                                   .sendType = m_message.sendType};
    std::fill_n(frame.data, length, kPadding);
    return frame;
}

} // namespace j1939
