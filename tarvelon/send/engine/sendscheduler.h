#pragma once

#include "tarvelon/core/sendparams.h"

#include <QObject>

#include <functional>
#include <list>
#include <thread>

using SendJob = std::function<SendResult(const std::stop_token&)>;

/// Runs the sends of one channel on threads that it owns. All share one sending flag: a stop, or the end of one of
/// them, ends them all. Only the GUI thread uses it, and only shutDown() waits for a thread.
class SendScheduler : public QObject
{
    Q_OBJECT

public:
    /// The jobs of a queue run one after the other, and count as one send.
    enum class Queue { None, DbcLists, Playback };

    SendScheduler();
    ~SendScheduler() override;

    void start(SendJob job, Queue queue = Queue::None);
    void stop();
    /// Stops and joins every send; later ones are ignored.
    void shutDown();
    bool isSending() const { return !m_sendingFlag.stop_requested(); }

Q_SIGNALS:
    void begainSend();
    void endSend(int res);

private:
    struct Run {
        quint64 number;
        SendJob job;
        Queue queue;
        std::stop_token stop;
        std::jthread thread; ///< none while the run waits in its queue
    };

    Run* firstOf(Queue queue);
    void launch(Run& run);
    void finish(quint64 number, SendResult result);

    /// A stop cannot be taken back, so each send that starts from rest gets a new source.
    std::stop_source m_sendingFlag;
    std::list<Run> m_runs;
    quint64 m_runCount = 0;
    bool m_shutDown = false;
};
