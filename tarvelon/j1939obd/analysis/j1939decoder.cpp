#include "tarvelon/j1939obd/analysis/j1939decoder.h"

#include "common/hextext.h"
#include "tarvelon/core/j1939.h"

namespace {

QString lowerHex(quint32 value, int digits)
{
    return text::hex(value, digits).toLower();
}

QString idAreaOf(const j1939::Identifier& fields)
{
    return QStringLiteral("Pri   R    DP    PF    %1    SA    PGN\n0x%2  0x%3  0x%4  0x%5  0x%6  0x%7  0x%8")
        .arg(QLatin1String(fields.isPdu2() ? "GE" : "DA"), lowerHex(fields.priority, 1), lowerHex(fields.reserved, 1),
             lowerHex(fields.dataPage, 1), lowerHex(fields.pduFormat, 2), lowerHex(fields.pduSpecific, 2),
             lowerHex(fields.source, 2), lowerHex(fields.pgnWithReservedBit(), 4));
}

bool isLater(const Ovix_CANFD_Data& frame, const Ovix_CANFD_Data& other)
{
    return frame.receiveTime.epochMilliseconds() > other.receiveTime.epochMilliseconds();
}

} // namespace

J1939Decoder::J1939Decoder()
    : m_sendSide(TransportSessions::Side::Send,
                 [this](const auto& frame, const auto& payload) { addRow(frame, m_texts.send, payload); }),
      m_receiveSide(TransportSessions::Side::Receive,
                    [this](const auto& frame, const auto& payload) { addRow(frame, m_texts.receive, payload); })
{
}

void J1939Decoder::decode(FrameSpan sent, FrameSpan received, int channel)
{
    m_texts = {};
    m_channel = channel;

    // A peer's answers count at their time: the next RTS of a list follows the acknowledgement at once, and would
    // replace the transfer that still waits for it.
    auto answer = received.begin();
    for (const Ovix_CANFD_Data& frame : sent) {
        for (; answer != received.end() && !isLater(*answer, frame); ++answer)
            m_sendSide.handleTransportAck(*answer);
        m_receiveSide.handleTransportAck(frame);
        if (!m_sendSide.consume(frame))
            addRow(frame, m_texts.send);
    }
    for (; answer != received.end(); ++answer)
        m_sendSide.handleTransportAck(*answer);

    for (const Ovix_CANFD_Data& frame : received) {
        if (!m_receiveSide.consume(frame))
            addRow(frame, m_texts.receive);
    }
}

void J1939Decoder::closeSessions()
{
    m_sendSide.closeAll();
    m_receiveSide.closeAll();
}

void J1939Decoder::addRow(const Ovix_CANFD_Data& frame, const QString& direction, const QByteArray& payload)
{
    if (frame.isExtended() && (m_channel == kAllChannels || m_channel == frame.channel))
        m_rows.push_back(buildRow(frame, direction, payload));
}

J1939DisplayItem J1939Decoder::buildRow(const Ovix_CANFD_Data& frame, const QString& direction,
                                        const QByteArray& payload) const
{
    J1939DisplayItem row{.channel = "CAN" + QString::number(frame.channel),
                         .direction = direction,
                         .timestamp = m_texts.now,
                         .status = frame.isError() ? m_texts.failed : m_texts.success};
    if (frame.isRemote()) {
        row.description = m_texts.frameKindNames[frame.flags & ovix::KindMask];
    } else {
        const auto fields = j1939::Identifier::fromWord(frame.idWord);
        row.description = fields.isPdu2() ? QStringLiteral("PDU2") : QStringLiteral("PDU1");
        row.idArea = idAreaOf(fields);
    }
    row.canFrame = QStringLiteral("ID: 0x%1|%2 |%3 |DLC: %4 |Data: %5")
                       .arg(lowerHex(frame.id(), 8), m_texts.extendedFrame,
                            frame.isRemote() ? m_texts.remoteFrame : m_texts.dataFrame,
                            QString::number(payload.isEmpty() ? frame.length : payload.size()),
                            payload.isEmpty() ? text::hexBytes(frame.bytes()) : text::hexBytes(payload));
    return row;
}
