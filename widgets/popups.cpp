#include "widgets/popups.h"

#include <QMenu>
#include <QMessageBox>

void showModal(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->isModal())
        dialog->setModal(true);
    dialog->show();
}

QMessageBox* showInformation(QWidget* parent, const QString& title, const QString& text, Qt::WindowModality modality)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->QWidget::setWindowModality(modality); // QMessageBox's own would also change the kind of window.
    showModal(box);
    return box;
}

void showContextMenu(QWidget* parent, const QString& text, std::function<void()> action)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu->addAction(text), &QAction::triggered, parent, std::move(action));
    menu->popup(QCursor::pos());
}
