#pragma once

#include <QTcpServer>

class QTcpSocket;

namespace testkit {

/// One record of the chart feed. Encoded here by hand, so that a mistake of the product's encoder cannot pass.
struct FeedRecord {
    quint32 idWord = 0;
    QByteArray data;
    quint64 timeStamp = 0;
    quint8 channel = 0;
    quint8 flags = 0;

    /// With room for that many data bytes: 8 in a CAN packet, 64 in a CAN FD packet.
    QByteArray bytes(int room = 8) const;
    /// The whole CAN packet.
    QByteArray packet() const;
};

QByteArray feedPacket(quint8 kind, const QByteArray& payload);

/// Stands in for the analyser: listens on a free loopback port and serves the newest client.
class FeedPeer
{
public:
    FeedPeer();

    QString port() const { return QString::number(m_server.serverPort()); }
    /// Runs the event loop until a new client has sent four bytes, and gives them.
    QByteArray waitForClient();
    /// Waits until the client has gone, and gives what it sent last.
    QByteArray waitForHangUp();
    void send(const QByteArray& bytes);
    void dropClient();

private:
    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
};

} // namespace testkit
