#include "testing/qtkit/qtkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(" | ").toStdString() << '}';
}

namespace testkit {

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return eventually(
        [&] {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return condition();
        },
        limit);
}

QString path(const QString& name)
{
    return QString::fromStdString(privateDirectory() / name.toStdString());
}

QString writeFile(const QString& name, const QByteArray& content)
{
    QFile file(path(name));
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + name.toStdString());
    return file.fileName();
}

QByteArray readFile(const QString& name)
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sourcePath(const QString& name)
{
    return QString::fromStdString(sourceDirectory() / name.toStdString());
}

} // namespace testkit
