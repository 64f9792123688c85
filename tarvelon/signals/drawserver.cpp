#include "tarvelon/signals/drawserver.h"

#include "common/feedpacket.h"
#include "platform/os/program.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

Q_LOGGING_CATEGORY(feedLog, "tarvel.feed", QtInfoMsg)

// A client that has stopped reading must not use up the analyser's memory.
constexpr qint64 kMaxUnsentBytes = 64 * 1024 * 1024;

void appendPacket(QByteArray& stream, const Ovix_CANFD_Data& frame)
{
    std::array<uint8_t, feed::kMaxPacketSize> packet;
    const size_t size = feed::encode({.timeStamp = microsecondsOf(frame),
                                      .idWord = frame.idWord,
                                      .canFd = frame.kind() != ovix::KindClassic,
                                      .bitRateSwitch = frame.kind() == ovix::KindFdBrs,
                                      .channel = frame.channel,
                                      .length = frame.length,
                                      .data = frame.data},
                                     packet);
    stream.append(reinterpret_cast<const char*>(packet.data()), static_cast<int>(size));
}

} // namespace

DrawServer::DrawServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &DrawServer::acceptClients);
    listen();
}

DrawServer::~DrawServer()
{
    closeServer();
}

void DrawServer::listen()
{
    if (!m_server->isListening())
        m_server->listen(QHostAddress::LocalHost, feed::kDefaultPort);
    ensurePortFile();
}

void DrawServer::closeServer()
{
    // What is still unsent leaves in the background.
    if (m_client)
        m_client->disconnectFromHost();
    m_server->close();
}

void DrawServer::recvDataFromCanFDData(FrameSpan frames)
{
    QByteArray packets;
    for (const Ovix_CANFD_Data& frame : frames) {
        if (!frame.isError() && !frame.isSent())
            appendPacket(packets, frame);
    }
    if (packets.isEmpty())
        return;

    if (!m_client || m_client->state() != QAbstractSocket::ConnectedState)
        qCDebug(feedLog) << "TCP socket is not connected.";
    else if (m_client->bytesToWrite() > kMaxUnsentBytes || m_client->write(packets) < 0)
        qCDebug(feedLog) << "Failed to write data: " << m_client->errorString();
    else if (!m_client->flush())
        qCDebug(feedLog) << "Failed to flush data: " << m_client->errorString();
}

void DrawServer::ensurePortFile()
{
    const QString path = os::programFile(feed::kPortFileName);
    if (!QFile::exists(path))
        QSettings(path, QSettings::IniFormat).setValue(feed::kPortKey, int{feed::kDefaultPort});
}

void DrawServer::acceptClients()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_client = socket;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readyReads(*socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void DrawServer::readyReads(QTcpSocket& socket)
{
    const QByteArray request = socket.readAll();
    qCDebug(feedLog) << "Received frame from" << socket.peerAddress() << "Size:" << request.size() << "bytes";
    qCDebug(feedLog) << "Raw data:" << request << "Hex data:" << request.toHex();
    // All bytes are one big-endian number; one that is no int counts as 0.
    Q_EMIT SendRecvID(request.toHex().toInt(nullptr, 16));
}
