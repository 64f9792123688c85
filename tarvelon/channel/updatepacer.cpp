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
    const auto serveUnlessResting = [this] {
        if (!m_rest.isActive())
            flush();
    };
    QMetaObject::invokeMethod(this, serveUnlessResting, Qt::QueuedConnection);
}

void UpdatePacer::flush()
{
    if (!m_requested.exchange(false))
        return;
    m_rest.start();
    Q_EMIT due();
}
