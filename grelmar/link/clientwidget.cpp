#include "grelmar/link/clientwidget.h"

#include "grelmar/link/portfile.h"

#include <QDataStream>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkProxy>

namespace {

Q_LOGGING_CATEGORY(feedLog, "grelda.feed", QtWarningMsg)

constexpr std::chrono::milliseconds kReconnectInterval{2000};
constexpr qint32 kFeedOff = 0;
constexpr qint32 kFeedOn = 1;

} // namespace

ClientWidget::ClientWidget(QObject* parent) : QObject(parent), m_port(readPortFile().toUShort())
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::connected, this, &ClientWidget::onConenct);
    connect(&m_socket, &QTcpSocket::readyRead, this, &ClientWidget::onreadyRead);
    connect(&m_socket, &QTcpSocket::stateChanged, this, &ClientWidget::onStateChanged);
    connect(&m_parser, &DisposeDataThread::framesReady, this, &ClientWidget::framesReady, Qt::QueuedConnection);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &ClientWidget::reconnect);
    m_reconnectTimer.start(kReconnectInterval);
}

ClientWidget::~ClientWidget()
{
    m_socket.disconnect(this);
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        get_Messageld(kFeedOff);
        m_socket.flush();
    }
    m_socket.close();
}

void ClientWidget::setPort(const QString& text)
{
    m_port = text.toUShort();
    m_socket.disconnectFromHost();
}

void ClientWidget::hangUp()
{
    m_reconnectTimer.stop();
    m_socket.abort();
}

void ClientWidget::reconnect()
{
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
}

void ClientWidget::onConenct()
{
    qCDebug(feedLog) << "Connecting to port" << m_port << "ok";
    Q_EMIT TcpConnect(true);
    get_Messageld(kFeedOn);
}

void ClientWidget::onStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        Q_EMIT TcpConnect(false);
}

void ClientWidget::onreadyRead()
{
    m_parser.enqueue(m_socket.readAll());
}

void ClientWidget::get_Messageld(qint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    writeToServer(bytes);
}

void ClientWidget::writeToServer(const QByteArray& bytes)
{
    const qint64 written = m_socket.write(bytes);
    if (written < 0)
        qCDebug(feedLog) << "Error writing data to server:" << m_socket.errorString();
    else
        qCDebug(feedLog) << "Successfully sent" << written << "bytes to server.";
}
