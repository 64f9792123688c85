#include "tarvelon/charging/protocol/transportreassembly.h"

#include "common/bytespan.h"

#include <utility>

namespace charging {
namespace {

constexpr int kPacketSize = j1939::bytesPerPacket(false);
constexpr int kMaxMessageSize = j1939::maxPayloadSize(false);

} // namespace

std::optional<RawMessage> TransportReassembly::take(const Ovix_CANFD_Data& frame)
{
    if (frame.isRemote()) // It has a length, but no data.
        return std::nullopt;
    const auto id = j1939::Identifier::fromWord(frame.id());
    if (id.isTransportControl())
        return onTransportControl(id, frame);
    if (id.isTransportData()) {
        onTransportData(id, frame.bytes());
        return std::nullopt;
    }
    const auto bytes = frame.bytes();
    return RawMessage{id.pduFormat << 8, toByteArray(bytes), frame.id()};
}

std::optional<RawMessage> TransportReassembly::onTransportControl(j1939::Identifier id, const Ovix_CANFD_Data& frame)
{
    const auto message = j1939::ControlMessage::fromData(frame.data.data());
    if (message.control == j1939::RequestToSend)
        onRequestToSend(id, message);
    else if (message.control == j1939::Abort && m_transfer)
        m_transfer->message.pgn = 0;
    else if (message.control == j1939::EndOfMessageAck && m_transfer && m_transfer->missingPackets.none())
        return std::exchange(m_transfer, std::nullopt)->message;
    return std::nullopt;
}

void TransportReassembly::onRequestToSend(j1939::Identifier id, const j1939::ControlMessage& request)
{
    m_transfer.reset();
    if (request.size > kMaxMessageSize)
        return;
    const RawMessage message{int(request.pgn & 0xFFFF), QByteArray(request.size, 0), RawMessage::kReassembledId};
    m_transfer = Transfer{id.source, id.destination(), message, {}};
    for (int index = 0; index * kPacketSize < request.size; ++index)
        m_transfer->missingPackets.set(index);
}

void TransportReassembly::onTransportData(j1939::Identifier id, std::span<const quint8> packet)
{
    if (!m_transfer || id.source != m_transfer->source || id.destination() != m_transfer->destination)
        return;
    if (packet.empty() || packet[0] == 0)
        return;
    QByteArray& bytes = m_transfer->message.bytes;
    const int index = packet[0] - 1;
    const int count = std::min(kPacketSize, bytes.size() - index * kPacketSize);
    const auto payload = packet.subspan(1);
    if (count <= 0 || std::ssize(payload) < count)
        return;
    std::copy_n(payload.begin(), count, bytes.data() + index * kPacketSize);
    m_transfer->missingPackets.reset(index);
}

} // namespace charging
