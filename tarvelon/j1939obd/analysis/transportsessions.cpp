#include "tarvelon/j1939obd/analysis/transportsessions.h"

#include "tarvelon/core/j1939.h"

namespace {

/// Not assigned by the standard, but read as an acknowledgement as well.
constexpr quint8 kOtherEndOfMessageAck = 18;

/// A frame that the adapter refused never was on the bus.
bool canBeTransport(const Ovix_CANFD_Data& frame)
{
    return frame.isExtended() && !frame.isError();
}

bool isControlOf(const Ovix_CANFD_Data& frame, std::initializer_list<quint8> controls)
{
    return canBeTransport(frame) && j1939::Identifier::fromWord(frame.idWord).isTransportControl() &&
           frame.length >= 1 && std::ranges::count(controls, frame.data[0]) > 0;
}

bool isTransportStart(const Ovix_CANFD_Data& frame)
{
    return isControlOf(frame, {j1939::RequestToSend, j1939::BroadcastAnnounce});
}

bool isTransportAck(const Ovix_CANFD_Data& frame)
{
    return isControlOf(frame, {j1939::ClearToSend, kOtherEndOfMessageAck, j1939::EndOfMessageAck});
}

bool isTransportData(const Ovix_CANFD_Data& frame)
{
    return canBeTransport(frame) && j1939::Identifier::fromWord(frame.idWord).isTransportData() &&
           frame.length >= ovix::ClassicDataSize;
}

int announcedSize(const Ovix_CANFD_Data& start)
{
    return j1939::ControlMessage::fromData(start.data.data()).size;
}

quint32 transportIdentifier(const Ovix_CANFD_Data& start)
{
    const auto connection = j1939::Identifier::fromWord(start.idWord);
    auto message = j1939::Identifier::fromWord(j1939::ControlMessage::fromData(start.data.data()).pgn << 8);
    message.priority = connection.priority;
    message.reserved = 0;
    message.source = connection.source;
    if (!message.isPdu2())
        message.pduSpecific = connection.pduSpecific;
    return (start.idWord & ~ovix::IdMask) | message.value();
}

} // namespace

bool TransportSessions::TransportSession::isSessionComplete() const
{
    const int size = announcedSize(start);
    const bool peerToPeer = start.data[0] == j1939::RequestToSend;
    return size > 0 && payload.size() >= size && (!peerToPeer || (clearToSendSeen && endSeen));
}

bool TransportSessions::consume(const Ovix_CANFD_Data& frame)
{
    const auto fields = j1939::Identifier::fromWord(frame.idWord);
    const Key key{frame.channel, fields.source, fields.pduSpecific};
    if (isTransportAck(frame)) {
        handleTransportAck(frame);
        return true;
    }
    if (isTransportStart(frame)) {
        if (frame.length >= ovix::ClassicDataSize)
            m_sessions[key] = {frame};
        return true;
    }
    return isTransportData(frame) && appendTransportData(key, frame);
}

void TransportSessions::handleTransportAck(const Ovix_CANFD_Data& frame)
{
    if (!isTransportAck(frame))
        return;
    const auto fields = j1939::Identifier::fromWord(frame.idWord);
    const auto position = m_sessions.find({frame.channel, fields.pduSpecific, fields.source});
    if (position == m_sessions.end())
        return;
    TransportSession& session = position->second;
    (frame.data[0] == j1939::ClearToSend ? session.clearToSendSeen : session.endSeen) = true;
    finishIfComplete(position);
}

bool TransportSessions::appendTransportData(const Key& key, const Ovix_CANFD_Data& frame)
{
    const auto position = m_sessions.find(key);
    if (position == m_sessions.end() || frame.data[0] != position->second.nextPacket)
        return false;
    TransportSession& session = position->second;
    ++session.nextPacket;
    const auto bytes = frame.bytes().subspan(1);
    session.payload.append(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    // The composer sends no packet without a CTS. A quick one may have been here before the record of its RTS.
    if (m_side == Side::Send)
        session.clearToSendSeen = true;
    finishIfComplete(position);
    return true;
}

void TransportSessions::finishIfComplete(Sessions::iterator position)
{
    const TransportSession& session = position->second;
    if (!session.isSessionComplete())
        return;
    Ovix_CANFD_Data frame = session.start;
    frame.idWord = transportIdentifier(session.start);
    m_onMessage(frame, session.payload.left(announcedSize(session.start)));
    m_sessions.erase(position);
}
