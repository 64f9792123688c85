#pragma once

#include "testing/kit/sandbox.h"
#include "testing/kit/wait.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

class QGraphicsView;
class QWidget;

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

namespace testkit {

/// Runs the event loop, deferred deletions included, until the condition holds.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience);

/// A file of the private directory; an absolute name stays as it is.
QString path(const QString& name);
/// Creates missing folders and gives the file's path.
QString writeFile(const QString& name, const QByteArray& content);
/// Empty when there is no such file.
QByteArray readFile(const QString& name);
/// A file of the source tree, such as "examples/vehicle.dbc".
QString sourcePath(const QString& name);
/// The paths of what a process holds open, folders and files removed since among them: this one's for 0.
QStringList openFiles(qint64 process = 0);

/// The descendant with that object name, or the first of its type; fails the test when there is none.
template <typename T>
T& child(const QObject& parent, const QString& name = {})
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        throw std::runtime_error(std::string("no ") + T::staticMetaObject.className() + " " + name.toStdString());
    return *found;
}

/// The visible texts of the view's scene, such as a chart's axis labels, joined by blanks, once pending events ran.
QString shownTexts(const QGraphicsView& view);

/// A left click with the mouse, which a disabled widget ignores. Check boxes are hit on their indicator.
void click(QWidget& widget);
/// Replaces an editor's text by typing.
void type(QWidget& editor, const QString& text);

} // namespace testkit
