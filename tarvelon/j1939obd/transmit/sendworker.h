#pragma once

#include "tarvelon/core/j1939.h"
#include "tarvelon/j1939obd/transmit/j1939senditem.h"

#include <chrono>
#include <stop_token>
#include <vector>

class SendDispatcher;

/// One send of the J1939 composer: turns messages into frames and spaces them. Its functions block, so they belong
/// on a thread of their own. A stop ends every pause at once, and no frame follows it.
class SendWorker
{
public:
    SendWorker(SendDispatcher& dispatcher, std::stop_token stop) : m_dispatcher(dispatcher), m_stop(std::move(stop)) {}

    void sendList(const std::vector<J1939SendItem>& items, int passes);

private:
    using Clock = std::chrono::steady_clock;

    void sendSingle(const J1939SendItem& item);
    void sendTransport(const J1939SendItem& item);
    bool openTransfer(const J1939SendItem& item, const j1939::Transfer& transfer);
    bool waitTransportControl(const J1939SendItem& item, j1939::Control control);
    bool enqueueSend(const J1939SendItem& item, quint32 count, const Ovix_CANFD_Transmit_Data& frame);
    void pause(std::chrono::milliseconds duration);

    SendDispatcher& m_dispatcher;
    const std::stop_token m_stop;
    Clock::time_point m_lastDeadline = Clock::now();
};
