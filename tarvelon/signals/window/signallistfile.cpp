#include "tarvelon/signals/window/signallistfile.h"

#include "common/textdecoding.h"

std::optional<SignalListFile> SignalListFile::load(const QString& path)
{
    const std::optional<QByteArray> bytes = files::load(path);
    if (!bytes)
        return std::nullopt;
    const QString content = text::decode(*bytes).replace("\r\n", "\n");
    return SignalListFile{content.section('\n', 0, 0),
                          content.section('\n', 1).simplified().split(' ', Qt::SkipEmptyParts)};
}

files::SaveResult SignalListFile::save(const QString& path) const
{
    QString content = dbcPath + '\n';
    for (const QString& name : names)
        content += name + ' ';
    return files::save(path, content.toUtf8());
}
