#include "testing/qtkit/qtkit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QGraphicsView>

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

QStringList openFiles(qint64 process)
{
    const QDir descriptors(process == 0 ? QStringLiteral("/proc/self/fd") : QString("/proc/%1/fd").arg(process));
    QStringList paths;
    for (const QString& entry : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        paths.append(QFile::symLinkTarget(descriptors.filePath(entry)));
    return paths;
}

QString shownTexts(const QGraphicsView& view)
{
    QApplication::processEvents();
    QStringList texts;
    for (const QGraphicsItem* item : view.scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
            texts.append(text->toPlainText());
    }
    return texts.join(' ');
}

} // namespace testkit
