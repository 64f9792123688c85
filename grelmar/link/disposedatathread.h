#pragma once

#include <QByteArray>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class SpscRingBuffer;

/// Parses received chunks on a thread of its own, and is the one producer of the frame ring.
/// Frames that find the ring full are dropped.
class DisposeDataThread : public QObject
{
    Q_OBJECT

public:
    explicit DisposeDataThread(SpscRingBuffer& frameRing);

    void enqueue(QByteArray chunk);

Q_SIGNALS:
    /// Emitted on the parser's thread, after the frames of a chunk have entered the ring.
    void framesReady();

private:
    void run(const std::stop_token& stop);
    /// Waits for a chunk; false when the thread is to end.
    bool takeChunk(const std::stop_token& stop, QByteArray& chunk);

    SpscRingBuffer& m_frameRing;
    std::mutex m_queueMutex;
    std::condition_variable_any m_queueCondition;
    std::deque<QByteArray> m_chunks;
    std::jthread m_thread; // last, so that it is joined first
};
