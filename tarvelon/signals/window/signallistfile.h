#pragma once

#include "common/files.h"

#include <QStringList>

/// A saved choice of signals: the DBC file's path on the first line, then the names, each followed by a blank.
struct SignalListFile {
    QString dbcPath;
    QStringList names;

    /// Nothing when the file cannot be read.
    static std::optional<SignalListFile> load(const QString& path);
    [[nodiscard]] files::SaveResult save(const QString& path) const;
};
