#include "testing/qtkit/qtkit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>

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

void click(QWidget& widget)
{
    const bool hasIndicator = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, hasIndicator ? QPoint(6, widget.height() / 2) : QPoint());
}

void type(QWidget& editor, const QString& text)
{
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(&editor, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

} // namespace testkit
