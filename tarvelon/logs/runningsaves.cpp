#include "tarvelon/logs/runningsaves.h"

#include <QCoreApplication>

#include <algorithm>

RunningSaves& RunningSaves::instance()
{
    static RunningSaves saves;
    return saves;
}

void RunningSaves::hold(std::unique_ptr<QObject> save)
{
    m_saves.push_back(std::move(save));
}

void RunningSaves::ended(QObject* save, const QString& failedFile)
{
    QMetaObject::invokeMethod(
        this, [this, save, failedFile] { release(save, failedFile); }, Qt::QueuedConnection);
}

void RunningSaves::release(QObject* save, const QString& failedFile)
{
    const auto held = std::ranges::find(m_saves, save, &std::unique_ptr<QObject>::get);
    if (held == m_saves.end())
        return;
    {
        const std::unique_ptr<QObject> going = std::move(*held);
        m_saves.erase(held);
    }
    if (!failedFile.isEmpty())
        Q_EMIT failed(failedFile);
    if (m_saves.empty())
        Q_EMIT completed();
}

void answerUntil(const std::function<bool()>& done)
{
    // Not an event loop of its own: a request to quit, as a repeated terminate signal is, would end it at once.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void RunningSaves::waitAnswering()
{
    answerUntil([this] { return isEmpty(); });
}
