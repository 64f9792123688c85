#include "tarvelon/send/engine/sendscheduler.h"

#include <algorithm>

SendScheduler::SendScheduler()
{
    stop();
}

SendScheduler::~SendScheduler()
{
    shutDown();
}

void SendScheduler::start(SendJob job, Queue queue)
{
    if (m_shutDown)
        return;
    if (!isSending())
        m_sendingFlag = {};
    const bool mustWait = firstOf(queue) != nullptr;
    m_runs.push_back({++m_runCount, std::move(job), queue, m_sendingFlag.get_token()});
    if (!mustWait)
        launch(m_runs.back());
    Q_EMIT begainSend();
}

void SendScheduler::stop()
{
    m_sendingFlag.request_stop();
    m_runs.remove_if([](const Run& run) { return !run.thread.joinable(); });
}

void SendScheduler::shutDown()
{
    m_shutDown = true;
    stop();
    m_runs.clear();
}

SendScheduler::Run* SendScheduler::firstOf(Queue queue)
{
    const auto run = std::ranges::find(m_runs, queue, &Run::queue);
    return queue == Queue::None || run == m_runs.end() ? nullptr : &*run;
}

void SendScheduler::launch(Run& run)
{
    run.thread = std::jthread([this, number = run.number, job = std::move(run.job), stop = run.stop] {
        const SendResult result = job(stop);
        QMetaObject::invokeMethod(
            this, [this, number, result] { finish(number, result); }, Qt::QueuedConnection);
    });
}

void SendScheduler::finish(quint64 number, SendResult result)
{
    const auto run = std::ranges::find(m_runs, number, &Run::number);
    if (run == m_runs.end())
        return;
    const Queue queue = run->queue;
    const bool wasStopped = run->stop.stop_requested();
    m_runs.erase(run);

    // A run that was stopped has no say over a send that began after that stop.
    if (result != SendEnded || (!wasStopped && !firstOf(queue)))
        stop();
    if (Run* next = firstOf(queue))
        launch(*next);
    if (!isSending())
        Q_EMIT endSend(result);
}
