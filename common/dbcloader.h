#pragma once

#include "common/dbcdatabase.h"

#include <QObject>

#include <optional>
#include <thread>

/// Loads DBC files on a worker thread, one at a time, each into a fresh database.
/// It may be destroyed at any moment: it then waits for the running parse and reports nothing.
class DbcLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Supersedes a load that has not finished: finished() comes once, for the last path.
    void load(const QString& path);
    /// Drops a load that has not finished, without finished().
    void cancel();
    /// True from load() until just before finished().
    bool isLoading() const { return m_wanted.has_value(); }

Q_SIGNALS:
    /// Emitted on the loader's own thread. `database` is null when the file could not be read or parsed.
    void finished(const DbcDatabasePtr& database, const QString& path);

private:
    void startWorker();
    void onParsed(const DbcDatabasePtr& database);

    std::optional<QString> m_wanted;
    /// Whether load() was called after the running parse began.
    bool m_superseded = false;
    std::jthread m_worker;
};

Q_DECLARE_METATYPE(DbcDatabasePtr)
