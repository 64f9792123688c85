// What a test and the plugin inside a program say to each other, over TCP on loopback. The program begins with its
// process id, and then gives one Reply to each Request.
#pragma once

#include <QDataStream>
#include <QStringList>
#include <QTcpSocket>

namespace remote {

/// The environment variable that holds the test's port.
inline constexpr char kPortVariable[] = "SUITE_REMOTE_PORT";

enum class Verb : qint32 { Read, Reach, Click, Type, Select, OpenFirstRow, Choose, Close };

struct Request {
    Verb verb{};
    QString path;
    QString text;
};

struct Reply {
    QString obstacle; ///< Why the request cannot be met yet; empty when it is.
    QStringList texts;
    QStringList messages; ///< Of the message box that was acknowledged first.
};

inline QDataStream& operator<<(QDataStream& stream, const Request& request)
{
    return stream << request.verb << request.path << request.text;
}

inline QDataStream& operator>>(QDataStream& stream, Request& request)
{
    return stream >> request.verb >> request.path >> request.text;
}

inline QDataStream& operator<<(QDataStream& stream, const Reply& reply)
{
    return stream << reply.obstacle << reply.texts << reply.messages;
}

inline QDataStream& operator>>(QDataStream& stream, Reply& reply)
{
    return stream >> reply.obstacle >> reply.texts >> reply.messages;
}

template <typename Message>
void send(QTcpSocket& link, const Message& message)
{
    QDataStream stream(&link);
    stream << message;
    link.flush();
}

/// False until the whole message has arrived.
template <typename Message>
bool take(QTcpSocket& link, Message& message)
{
    QDataStream stream(&link);
    stream.startTransaction();
    stream >> message;
    return stream.commitTransaction();
}

} // namespace remote
