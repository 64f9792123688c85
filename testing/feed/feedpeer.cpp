#include "testing/feed/feedpeer.h"

#include "testing/qtkit/qtkit.h"

#include <QDataStream>
#include <QTcpSocket>
#include <QtEndian>

namespace testkit {

QByteArray FeedRecord::bytes(int room) const
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream << qbswap(timeStamp) << idWord << quint8(0) << flags << channel << quint8(data.size());
    return record + data.leftJustified(room, '\0', true);
}

QByteArray FeedRecord::packet() const
{
    return feedPacket(0, bytes());
}

QByteArray feedPacket(quint8 kind, const QByteArray& payload)
{
    QByteArray packet;
    QDataStream(&packet, QIODevice::WriteOnly) << quint8(0x55) << kind << quint16(0) << quint16(payload.size());
    packet += payload;
    char check = 0;
    for (const char byte : std::as_const(packet))
        check ^= byte;
    return packet + check;
}

FeedPeer::FeedPeer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(m_server.errorString().toStdString());
}

QByteArray FeedPeer::waitForClient()
{
    if (!waitFor([this] { return m_server.hasPendingConnections(); }))
        throw std::runtime_error("no client came to the feed");
    m_client = m_server.nextPendingConnection();
    m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return waitFor([this] { return m_client->bytesAvailable() >= 4; }) ? m_client->readAll() : QByteArray();
}

QByteArray FeedPeer::waitForHangUp()
{
    if (!waitFor([this] { return m_client->state() == QAbstractSocket::UnconnectedState; }))
        throw std::runtime_error("the client stayed at the feed");
    return m_client->readAll();
}

void FeedPeer::send(const QByteArray& bytes)
{
    m_client->write(bytes);
    m_client->flush();
}

void FeedPeer::dropClient()
{
    m_client->close();
}

} // namespace testkit
