#include "common/files.h"

#include "platform/os/files.h"

#include <QFile>
#include <QSaveFile>

namespace files {

SaveResult save(const QString& path, const QByteArray& content, Access access)
{
    return save(
        path, content, [](const std::function<bool()>& commit) { return commit(); }, access);
}

SaveResult save(const QString& path, const QByteArray& content, const Replace& replace, Access access)
{
    QSaveFile file(path);
    bool committed = false;
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (access == Access::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(content) == content.size() && file.flush() && os::syncToDrive(file.handle());
    const bool ok = written && replace([&file, &committed] {
                        committed = true;
                        return file.commit();
                    });
    if (written && !committed)
        return {false, QStringLiteral("The file is in use")};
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
