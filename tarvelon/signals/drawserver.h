#pragma once

#include "tarvelon/core/frame.h"

#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

/// The analyser's end of the chart feed (common/feedpacket.h). Frames go to the client that connected last; the
/// requests of every client count. It reports failures only to the logging category "tarvel.feed".
class DrawServer : public QObject
{
    Q_OBJECT

public:
    /// Starts listening.
    explicit DrawServer(QObject* parent = nullptr);
    ~DrawServer() override;

    /// Listens again after closeServer(), or after the port was found taken.
    void listen();
    /// Lets the current client go and stops listening.
    void closeServer();

    /// Writes one packet for each frame, leaving out error frames and those that this program sent.
    void recvDataFromCanFDData(FrameSpan frames);

Q_SIGNALS:
    /// A client's request: a low byte other than 0 asks for frames.
    void SendRecvID(int value);

private:
    static void ensurePortFile();
    void acceptClients();
    void readyReads(QTcpSocket& socket);

    QTcpServer* m_server;
    QPointer<QTcpSocket> m_client;
};
