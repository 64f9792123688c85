#include "common/dbcloader.h"

void DbcLoader::load(const QString& path)
{
    m_wanted = path;
    m_superseded = m_worker.joinable();
    if (!m_superseded)
        startWorker();
}

void DbcLoader::cancel()
{
    m_wanted.reset();
}

void DbcLoader::startWorker()
{
    m_worker = std::jthread([this, path = *m_wanted] {
        QMetaObject::invokeMethod(
            this, [this, database = DbcDatabase::load(path)] { onParsed(database); }, Qt::QueuedConnection);
    });
}

void DbcLoader::onParsed(const DbcDatabasePtr& database)
{
    m_worker.join();
    if (!m_wanted)
        return;
    if (std::exchange(m_superseded, false)) {
        startWorker();
        return;
    }
    const QString path = *std::exchange(m_wanted, std::nullopt);
    Q_EMIT finished(database, path);
}
