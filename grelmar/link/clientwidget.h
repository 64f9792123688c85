#pragma once

#include "grelmar/link/disposedatathread.h"
#include "grelmar/link/spscringbuffer.h"

#include <QTcpSocket>
#include <QTimer>

/// Grelda's end of the chart feed. It keeps connecting to the analyser on this machine, asks for frames and has
/// them parsed into its frame ring.
class ClientWidget : public QObject
{
    Q_OBJECT

public:
    /// Takes the port from the port file. The first attempt comes with the first tick of the reconnect timer.
    explicit ClientWidget(QObject* parent = nullptr);
    /// Switches the feed off, if it is still connected.
    ~ClientWidget() override;

    /// Drops the connection; the next attempt goes to the new port. A text that is no port gives 0.
    void setPort(const QString& text);

    /// Leaves for good without switching the feed off: the analyser has one switch for all its clients.
    void hangUp();

    /// Only the client's own thread may pop.
    SpscRingBuffer& frameRing() { return m_frameRing; }

Q_SIGNALS:
    /// Also false after every failed attempt.
    void TcpConnect(bool connected);
    /// The frame ring may have gained frames.
    void framesReady();

private:
    void reconnect();
    void onConenct();
    void onStateChanged(QAbstractSocket::SocketState state);
    void onreadyRead();
    /// Switches the analyser's feed on (1) or off (0).
    void get_Messageld(qint32 value);
    void writeToServer(const QByteArray& bytes);

    SpscRingBuffer m_frameRing;
    DisposeDataThread m_parser{m_frameRing};
    QTcpSocket m_socket{this};
    QTimer m_reconnectTimer{this};
    quint16 m_port = 0;
};
