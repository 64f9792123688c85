#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace files {

struct SaveResult {
    bool ok = false;
    QString error; ///< the system's text

    explicit operator bool() const { return ok; }
};

enum class Access { Default, OwnerOnly };

/// Puts the written file in place by running `commit`, or refuses to and returns false. The written file has reached
/// the drive by then.
using Replace = std::function<bool(const std::function<bool()>& commit)>;

/// Writes the whole file or leaves the earlier one as it was.
[[nodiscard]] SaveResult save(const QString& path, const QByteArray& content, Access access = Access::Default);
/// The same, with the last word on the replacement given to `replace`.
[[nodiscard]] SaveResult save(const QString& path, const QByteArray& content, const Replace& replace,
                              Access access = Access::Default);

/// The whole file; nothing when it cannot be opened or read.
std::optional<QByteArray> load(const QString& path);

} // namespace files
