#include "platform/os/program.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace os {
namespace {

QString& directory()
{
    static QString path = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath();
    return path;
}

} // namespace

QString programDirectory()
{
    return directory();
}

void setProgramDirectory(const QString& path)
{
    directory() = path;
}

QString programFile(const QString& name)
{
    return QDir(programDirectory()).filePath(name);
}

QString programVersion()
{
    return SUITE_VERSION;
}

bool startProgram(const QString& name, const QStringList& arguments)
{
    const QLatin1String ending(".exe");
    QString path = programFile(name);
    if (!QFileInfo::exists(path) && path.endsWith(ending, Qt::CaseInsensitive))
        path.chop(ending.size());
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable() && QProcess::startDetached(path, arguments, programDirectory());
}

} // namespace os
