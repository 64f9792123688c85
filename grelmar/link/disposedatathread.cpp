#include "grelmar/link/disposedatathread.h"

#include "common/bytespan.h"
#include "grelmar/link/packetparser.h"
#include "grelmar/link/spscringbuffer.h"

DisposeDataThread::DisposeDataThread(SpscRingBuffer& frameRing)
    : m_frameRing(frameRing), m_thread([this](const std::stop_token& stop) { run(stop); })
{
}

void DisposeDataThread::enqueue(QByteArray chunk)
{
    {
        const std::lock_guard lock(m_queueMutex);
        m_chunks.push_back(std::move(chunk));
    }
    m_queueCondition.notify_one();
}

void DisposeDataThread::run(const std::stop_token& stop)
{
    PacketParser parser([this](const CANFD_Frame& frame) { m_frameRing.push(frame); });
    QByteArray chunk;
    while (takeChunk(stop, chunk)) {
        parser.processData(bytesOf(chunk));
        Q_EMIT framesReady();
    }
}

bool DisposeDataThread::takeChunk(const std::stop_token& stop, QByteArray& chunk)
{
    std::unique_lock lock(m_queueMutex);
    m_queueCondition.wait(lock, stop, [this] { return !m_chunks.empty(); });
    if (stop.stop_requested())
        return false;
    chunk = std::move(m_chunks.front());
    m_chunks.pop_front();
    return true;
}
