#include "tarvelon/j1939obd/transmit/senddispatcher.h"

SendDispatcher::SendDispatcher()
{
    // A request reaches its channel window through a queued connection.
    qRegisterMetaType<Ovix_CANFD_Transmit_Data>("Ovix_CANFD_Transmit_Data");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint8_t>("uint8_t");
}

void SendDispatcher::startDispatcher()
{
    m_thread = std::jthread([this](const std::stop_token& stop) { dispatchLoop(stop); });
}

void SendDispatcher::stopDispatcher()
{
    m_thread = {};
}

void SendDispatcher::dispatchLoop(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        for (const J1939SendRequest& request : m_requests.waitAndTakeAll(stop)) {
            if (stop.stop_requested())
                return;
            Q_EMIT dispatched(request.count, request.interval, request.framesPerCall, request.channel, request.frame);
        }
    }
}
