#include "tarvelon/send/engine/listsender.h"

#include "common/pacer.h"
#include "tarvelon/core/trigger.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/engine/transmitter.h"
#include "tarvelon/send/engine/transportsender.h"

#include <thread>

namespace {

void applyRules(Ovix_CANFD_Transmit_Data& record, const TaskData& task)
{
    if (task.idRule != 0)
        record.id = nextIdentifier(record.id, maxIdentifier(task.frameType));
    applyDataRule(record, task.dataRule);
}

void pauseAfter(const TaskData& task, Pacer& pacer)
{
    // The time that frames without a pause take must not be deducted from the next task's pause.
    if (task.sendInterval == 0)
        pacer.restart();
    else
        pacer.wait(std::chrono::milliseconds(task.sendInterval));
}

SendResult idleUntilStopped(const std::stop_token& stop)
{
    while (sleepFor(stop, std::chrono::hours(1))) {
    }
    return SendEnded;
}

} // namespace

ListSender::ListSender(SendChannel& channel, TransportSender& transport, Origin origin,
                       const std::vector<TaskData>& tasks)
    : m_channel(channel), m_transport(transport), m_origin(origin)
{
    for (const TaskData& task : tasks) {
        // A trigger file can hold any identifier, whose high bits would become the frame's marks.
        if (task.sendTimes > 0 && (origin != Origin::Trigger || task.id <= maxIdentifier(task.frameType)))
            m_items.push_back({task, recordOf(task)});
    }
}

SendResult ListSender::taskSendThread(const std::stop_token& stop, int mode)
{
    switch (mode) {
    case SequentialSend:
        return sendInOrder(stop, false);
    case CyclicSend:
        return m_items.empty() ? idleUntilStopped(stop) : sendInOrder(stop, true);
    case TimedSend:
        return m_items.empty() ? idleUntilStopped(stop) : sendTimed(stop);
    default:
        return SendEnded;
    }
}

SendResult ListSender::sendInOrder(const std::stop_token& stop, bool cyclic)
{
    const bool fromDbc = m_origin == Origin::DbcPanel;
    Transmitter transmitter(m_channel, {.mergeWindow = !fromDbc});
    Pacer pacer(stop);
    do {
        for (auto& [task, record] : m_items) {
            for (quint32 sent = 0; sent < task.sendTimes; ++sent) {
                if (!mayGoOn(stop))
                    return SendEnded;
                if (fromDbc && TransportSender::isNeededFor(task)) {
                    if (sendLongPayload(stop, task, pacer) == SendFailed)
                        return SendFailed;
                    continue;
                }
                if (!transmitter.send(record))
                    return SendFailed;
                if (!fromDbc)
                    applyRules(record, task);
                pauseAfter(task, pacer);
            }
        }
    } while (cyclic);
    return SendEnded;
}

SendResult ListSender::sendTimed(const std::stop_token& stop)
{
    std::stop_source allTasks;
    const std::stop_callback onStop(stop, [&] { allTasks.request_stop(); });
    std::atomic<SendResult> result = SendEnded;
    std::vector<std::jthread> threads;
    for (Item& item : m_items) {
        threads.emplace_back([&] {
            if (timedTaskThread(allTasks.get_token(), item) == SendFailed) {
                result = SendFailed;
                allTasks.request_stop();
            }
        });
    }
    threads.clear();
    return result;
}

SendResult ListSender::timedTaskThread(const std::stop_token& stop, Item& item)
{
    const TaskData& task = item.task;
    Transmitter transmitter(m_channel);
    Pacer pacer(stop);
    while (mayGoOn(stop)) {
        for (quint32 sent = 0; sent < task.sendTimes && mayGoOn(stop); ++sent) {
            if (TransportSender::isNeededFor(task)) {
                if (sendLongPayload(stop, task, pacer) == SendFailed)
                    return SendFailed;
                continue;
            }
            if (!transmitter.send(item.record))
                return SendFailed;
            applyRules(item.record, task);
        }
        // A burst can outlast the interval, and is still to be followed by a whole pause.
        if (task.sendTimes > 1)
            pacer.restart();
        pauseAfter(task, pacer);
    }
    return SendEnded;
}

SendResult ListSender::sendLongPayload(const std::stop_token& stop, const TaskData& task, Pacer& pacer)
{
    if (m_transport.sendJ1939Transport(stop, task) == SendFailed)
        return SendFailed;
    pacer.restart();
    pauseAfter(task, pacer);
    return SendEnded;
}

bool ListSender::mayGoOn(const std::stop_token& stop) const
{
    return !stop.stop_requested() && (m_origin != Origin::Trigger || g_bTriggerStarted);
}
