#pragma once

#include "testing/qtkit/qtkit.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

inline QByteArray openssl(const QString& arguments)
{
    QProcess process;
    process.start("openssl", arguments.split(' '));
    process.waitForFinished();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

/// A web server on loopback, with a certificate of its own that this process trusts.
class UpdateServer : public QTcpServer
{
public:
    enum Transport { Https, Http };

    explicit UpdateServer(Transport transport = Https) : m_transport(transport)
    {
        listen(QHostAddress::LocalHost);
        if (transport == Http)
            return;
        openssl("req -x509 -newkey rsa:2048 -nodes -keyout tls.key -out tls.crt -subj /CN=127.0.0.1 "
                "-addext subjectAltName=IP:127.0.0.1");
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(QSslCertificate::fromData(testkit::readFile("tls.crt")));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(serverPort()); }
    QByteArray url(const QByteArray& path) const
    {
        return (m_transport == Https ? "https://" : "http://") + host() + path;
    }

    void serve(const QByteArray& path, const QByteArray& body) { m_responses[path] = response("200 OK", body); }
    void redirect(const QByteArray& path, const QByteArray& target)
    {
        m_responses[path] = response("302 Found\r\nLocation: " + target, {});
    }
    /// Takes requests for the path and never answers.
    void stall(const QByteArray& path) { m_responses[path] = {}; }

    QByteArrayList requests;
    int openConnections = 0;

private:
    static QByteArray response(const QByteArray& status, const QByteArray& body)
    {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        if (m_transport == Https) {
            socket->setLocalCertificate(testkit::path("tls.crt"));
            socket->setPrivateKey(testkit::path("tls.key"));
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->startServerEncryption();
        }
        ++openConnections;
        connect(socket, &QSslSocket::disconnected, this, [this] { --openConnections; });
        connect(socket, &QSslSocket::readyRead, this, [this, socket] {
            if (!socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n"))
                return;
            requests << socket->readAll().split(' ').value(1);
            socket->write(m_responses.value(requests.last(), response("404 Not Found", {})));
        });
    }

    Transport m_transport;
    QMap<QByteArray, QByteArray> m_responses;
};
