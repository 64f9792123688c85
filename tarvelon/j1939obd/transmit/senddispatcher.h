#pragma once

#include "drivers/include/ovix.h"
#include "tarvelon/core/lockedqueue.h"

#include <QObject>

#include <thread>

Q_DECLARE_METATYPE(Ovix_CANFD_Transmit_Data)

struct J1939SendRequest {
    quint32 count = 1;
    quint32 interval = 0;
    quint8 framesPerCall = 1;
    quint8 channel = 0;
    Ovix_CANFD_Transmit_Data frame{};
};

/// Hands the requests of the send workers on, one at a time and in their order, from a thread of its own.
class SendDispatcher : public QObject
{
    Q_OBJECT

public:
    SendDispatcher();

    void startDispatcher();
    /// Waits for the thread. Requests that are still queued are dropped.
    void stopDispatcher();
    /// From any thread.
    void enqueueSend(const J1939SendRequest& request) { m_requests.push(request); }

Q_SIGNALS:
    void dispatched(uint32_t count, uint32_t interval, uint8_t framesPerCall, uint8_t channel,
                    Ovix_CANFD_Transmit_Data frame);

private:
    void dispatchLoop(const std::stop_token& stop);

    LockedQueue<J1939SendRequest> m_requests;
    std::jthread m_thread;
};
