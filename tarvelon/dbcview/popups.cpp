#include "tarvelon/dbcview/popups.h"

#include <QMenu>
#include <QMessageBox>

void showModal(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->isModal())
        dialog->setModal(true);
    dialog->show();
}

void showInformation(QWidget* parent, const QString& title, const QString& text)
{
    showModal(new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent));
}

void showContextMenu(QWidget* parent, const QString& text, std::function<void()> action)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu->addAction(text), &QAction::triggered, parent, std::move(action));
    menu->popup(QCursor::pos());
}
