#include "widgets/popups.h"

#include "widgets/dbcreportbox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

namespace {

QWidget* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) && !widget->parentWidget() && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

void showModal(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->isModal())
        dialog->setModal(true);
    dialog->show();
}

QMessageBox* showInformation(QWidget* parent, const QString& title, const QString& text, Qt::WindowModality modality)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, boxOwner(parent));
    box->QWidget::setWindowModality(modality); // QMessageBox's own would also change the kind of window.
    // The report of a DBC file comes before what the caller makes of it.
    afterDbcReports(box, [box] { showModal(box); });
    return box;
}

QWidget* boxOwner(QWidget* speaker)
{
    for (QWidget* widget = speaker; widget; widget = widget->window()->parentWidget()) {
        if (widget->window()->isVisible())
            return widget;
    }
    for (QWidget* window : {QApplication::activeModalWidget(), mainWindow(), QApplication::activeWindow()}) {
        if (window && window->isVisible())
            return window;
    }
    return speaker;
}

void showContextMenu(QWidget* parent, const QString& text, std::function<void()> action)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu->addAction(text), &QAction::triggered, parent, std::move(action));
    menu->popup(QCursor::pos());
}
