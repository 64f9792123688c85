#include "testing/endtoend/plugin/controls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>

namespace remote {
namespace {

bool isCalled(const QObject& object, const QString& name)
{
    const auto* widget = qobject_cast<const QWidget*>(&object);
    if (widget ? !widget->isVisible() : !qobject_cast<const QAction*>(&object))
        return false;
    return object.objectName() == name || object.inherits(qPrintable(name)) ||
           object.property("text").toString().remove('&') == name || (widget && widget->windowTitle().endsWith(name));
}

void appendRows(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& rows)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(parent); ++column)
            cells << model.index(row, column, parent).data().toString().trimmed();
        rows << cells.join('|');
        if (const QModelIndex first = model.index(row, 0, parent); model.hasChildren(first))
            appendRows(model, first, rows);
    }
}

} // namespace

QObjectList findControls(const QString& path)
{
    QObjectList found;
    for (QWidget* window : QApplication::topLevelWidgets())
        found << window;
    for (const QString& name : path.split('/')) {
        for (QObject* parent : std::exchange(found, {})) {
            for (QObject* candidate : QObjectList{parent} + parent->findChildren<QObject*>()) {
                if (isCalled(*candidate, name) && !found.contains(candidate))
                    found << candidate;
            }
        }
    }
    return found;
}

QString obstacleTo(const QObject& control)
{
    const auto* widget = qobject_cast<const QWidget*>(&control);
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && (!widget || widget->window() != modal))
        return QString("it lies behind the dialog \"%1\"").arg(modal->windowTitle());
    return control.property("enabled").toBool() ? QString() : "it is disabled";
}

QStringList textsOf(const QObject& control)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&control);
    if (!view)
        return {control.property("text").toString()};
    QStringList rows;
    appendRows(*view->model(), {}, rows);
    return rows;
}

} // namespace remote
