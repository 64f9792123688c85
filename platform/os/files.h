#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace os {

/// One file on one drive, whatever the names by which it is reached.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::uint64_t names = 1; ///< Its hard links, each a name of its own.

    bool operator==(const FileIdentity& other) const { return device == other.device && number == other.number; }
};

/// The file that `path` leads to, symbolic links followed; none where nothing is there yet.
std::optional<FileIdentity> fileIdentity(const QString& path);

/// Where `path` leads, as the system resolves it: the absolute path without symbolic links, "." or "..". A file that
/// does not exist yet lies in its folder so resolved, where a symbolic link that leads nowhere yet would create it. A
/// folder that does not exist is only made absolute and clean.
QString canonicalPlace(const QString& path);

/// The names in a folder that begin with `prefix`, without "." and "..": none where it cannot be read.
QStringList entryNames(const QString& folder, const QString& prefix);

} // namespace os
