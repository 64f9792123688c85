#pragma once

#include "tarvelon/core/frame.h"

#include <QByteArray>

#include <functional>
#include <map>

/// Puts the long messages of one direction together again. Each channel, source and destination has a transfer of
/// its own, which stays open until it is complete or the next announcement replaces it.
class TransportSessions
{
public:
    enum class Side { Send, Receive };
    /// `frame` is the announcement under the identifier of the message that it announced.
    using MessageHandler = std::function<void(const Ovix_CANFD_Data& frame, const QByteArray& payload)>;

    TransportSessions(Side side, MessageHandler onMessage) : m_side(side), m_onMessage(std::move(onMessage)) {}

    /// For the frames of this side. False for one that is no part of a transfer.
    bool consume(const Ovix_CANFD_Data& frame);
    /// For the frames of the other side, among which the peer's answers are.
    void handleTransportAck(const Ovix_CANFD_Data& frame);
    void closeAll() { m_sessions.clear(); }

private:
    struct Key {
        quint8 channel;
        quint8 source;
        quint8 destination;

        auto operator<=>(const Key&) const = default;
    };
    struct TransportSession {
        Ovix_CANFD_Data start;
        QByteArray payload;
        int nextPacket = 1;
        bool clearToSendSeen = false;
        bool endSeen = false;

        bool isSessionComplete() const;
    };
    using Sessions = std::map<Key, TransportSession>;

    bool appendTransportData(const Key& key, const Ovix_CANFD_Data& frame);
    void finishIfComplete(Sessions::iterator position);

    const Side m_side;
    const MessageHandler m_onMessage;
    Sessions m_sessions;
};
