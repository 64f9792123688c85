#include "tarvelon/dbcview/receive/transportlistener.h"

#include "tarvelon/core/j1939.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(transportLog, "tarvelon.dbcview.transport", QtInfoMsg)

constexpr uint32_t kPriorityBits = 0x1C000000;

} // namespace

bool TransportListener::isTransportFrame(const Ovix_CANFD_Data& frame)
{
    const uint32_t pgn = j1939::Identifier::fromWord(frame.idWord).pgnWithReservedBit();
    return pgn == j1939::kTransportControlFormat << 8 || pgn == j1939::kTransportDataFormat << 8;
}

std::optional<ReceivedMessage> TransportListener::handle(const Ovix_CANFD_Data& frame, const MessageTable& messages)
{
    const bool isControl = j1939::Identifier::fromWord(frame.idWord).isTransportControl();
    return isControl ? handleTpCm(frame, messages) : handleTpDt(frame);
}

std::optional<ReceivedMessage> TransportListener::handleTpCm(const Ovix_CANFD_Data& frame, const MessageTable& messages)
{
    const auto id = j1939::Identifier::fromWord(frame.idWord);
    const bool betweenPeers = isOpen(id.source, id.pduSpecific) || isOpen(id.pduSpecific, id.source);
    const uint8_t control = frame.data[0];

    if (control == j1939::RequestToSend || control == j1939::BroadcastAnnounce)
        handleAnnouncement(frame, messages);
    else if (control == j1939::EndOfMessageAck && betweenPeers && m_tpTransfer->isComplete())
        return finishTpMessage(frame.timeStamp);
    else if (control == j1939::Abort && betweenPeers)
        reset();
    return std::nullopt;
}

void TransportListener::handleAnnouncement(const Ovix_CANFD_Data& frame, const MessageTable& messages)
{
    const auto id = j1939::Identifier::fromWord(frame.idWord);
    // The packets that follow belong to the new transfer, also when that one is not followed.
    if (isOpen(id.source, id.pduSpecific))
        reset();

    const auto announcement = j1939::ControlMessage::fromData(frame.data.data());
    const uint8_t pduFormat = announcement.pgn >> 8;
    const bool broadcast = announcement.control == j1939::BroadcastAnnounce;
    if (broadcast ? pduFormat < j1939::kFirstPdu2Format : pduFormat > j1939::kFirstPdu2Format)
        return;

    const uint32_t pgn =
        pduFormat < j1939::kFirstPdu2Format ? (announcement.pgn & 0xFFFF00) | id.pduSpecific : announcement.pgn;
    const DbcMessagePtr message =
        messages.findShown(ovix::ExtendedBit | (frame.idWord & kPriorityBits) | pgn << 8 | id.source);
    if (!message || message->size() > j1939::maxPayloadSize(true))
        return;

    m_tpTransfer.emplace(TpTransfer{.source = id.source, .destination = id.pduSpecific});
    m_tpTransfer->result = ReceivedMessage::fromFrame(message, frame);
    m_tpTransfer->result.data.fill(0, static_cast<int>(message->size()));
}

std::optional<ReceivedMessage> TransportListener::handleTpDt(const Ovix_CANFD_Data& frame)
{
    const auto id = j1939::Identifier::fromWord(frame.idWord);
    const int number = frame.data[0];
    if (!isOpen(id.source, id.pduSpecific) || frame.length <= 1 || number == 0)
        return std::nullopt;

    TpTransfer& transfer = *m_tpTransfer;
    const int payload = static_cast<int>(frame.bytes().size()) - 1;
    const int totalSize = transfer.result.data.size();
    transfer.result.remote = frame.isRemote();
    transfer.result.extended = frame.isExtended();
    if (transfer.received == 0)
        transfer.packetSize = payload;

    const int offset = (number - 1) * transfer.packetSize;
    if (offset >= totalSize) {
        qCDebug(transportLog) << "[TP.DT] offset out of range! SN=" << number << "offset=" << offset
                              << "totalSize=" << totalSize;
        return std::nullopt;
    }

    const int copied = std::min(payload, totalSize - offset);
    std::copy_n(frame.data.begin() + 1, copied, transfer.result.data.begin() + offset);
    if (!transfer.counted.test(number))
        transfer.received += copied;
    transfer.counted.set(number);
    qCDebug(transportLog) << "[TP.DT] SN=" << number << "payload=" << payload << "copied=" << copied
                          << "received/total=" << transfer.received << "/" << totalSize;
    return transfer.isComplete() ? finishTpMessage(frame.timeStamp) : std::nullopt;
}

std::optional<ReceivedMessage> TransportListener::finishTpMessage(uint64_t time)
{
    ReceivedMessage result = std::move(m_tpTransfer->result);
    result.time = static_cast<uint32_t>(time);
    reset();
    return result;
}

bool TransportListener::isOpen(uint8_t source, uint8_t destination) const
{
    return m_tpTransfer && m_tpTransfer->source == source && m_tpTransfer->destination == destination;
}
