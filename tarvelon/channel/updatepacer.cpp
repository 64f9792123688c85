#include "tarvelon/channel/updatepacer.h"

UpdatePacer::UpdatePacer(QObject* parent) : QObject(parent)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(std::chrono::milliseconds(40));
    connect(&m_rest, &QTimer::timeout, this, &UpdatePacer::flush);
}

void UpdatePacer::request()
{
    if (m_requested.exchange(true))
        return;
    // By name, not as a functor: a functor would be built here and taken over by the pacer's thread under Qt's lock,
    // which the thread sanitizer cannot see; the call that Qt builds itself brings nothing of ours across.
    QMetaObject::invokeMethod(this, "serveUnlessResting", Qt::QueuedConnection);
}

void UpdatePacer::flush()
{
    if (!m_requested.exchange(false))
        return;
    m_rest.start();
    Q_EMIT due();
}

void UpdatePacer::serveUnlessResting()
{
    if (!m_rest.isActive())
        flush();
}
