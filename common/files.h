#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace files {

struct SaveResult {
    bool ok = false;
    QString error; ///< the system's text

    explicit operator bool() const { return ok; }
};

enum class Access { Default, OwnerOnly };

/// Writes the whole file or leaves the earlier one as it was.
[[nodiscard]] SaveResult save(const QString& path, const QByteArray& content, Access access = Access::Default);

/// The whole file; nothing when it cannot be opened or read.
std::optional<QByteArray> load(const QString& path);

} // namespace files
