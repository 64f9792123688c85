#include "common/files.h"

#include <QFile>
#include <QSaveFile>

namespace files {

SaveResult save(const QString& path, const QByteArray& content, Access access)
{
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    (access == Access::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                    file.write(content) == content.size() && file.flush() && file.commit();
    return {ok, ok ? QString() : file.errorString()};
}

std::optional<QByteArray> load(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

} // namespace files
