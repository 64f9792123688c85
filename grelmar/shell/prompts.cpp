#include "grelmar/shell/prompts.h"

#include <QPushButton>

void Prompts::warn(QWidget* parent, const QString& text, QMessageBox::StandardButton button, QMessageBox::Icon icon)
{
    QMessageBox box(icon, tr("Warn"), text, button, parent);
    box.setTextFormat(Qt::PlainText);
    if (button == QMessageBox::Yes)
        box.button(button)->setText(tr("Yes"));
    box.exec();
}

void Prompts::askToStopData(QWidget* parent, QMessageBox::StandardButton button, QMessageBox::Icon icon)
{
    warn(parent, tr("Please stop sending data first"), button, icon);
}

bool Prompts::wantsToSave(QWidget* parent)
{
    return ask(parent, tr("Warn"), tr("Do you want to save the file?"), NoButton::MustBeClicked);
}

bool Prompts::confirmsDeletion(QWidget* parent)
{
    return ask(parent, tr("Delete"), tr("are you sure?"), NoButton::TakesEscape);
}

bool Prompts::wantsAnotherDbc(QWidget* parent, const QString& path)
{
    return ask(parent, tr("Warn"),
               tr("The DBC path for this project is incorrect.(%1) Please open a valid DBC file.").arg(path),
               NoButton::HiddenForEscape);
}

bool Prompts::ask(QWidget* parent, const QString& title, const QString& text, NoButton noButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Buttons of one role keep their order in every style, and Escape chooses neither by itself.
    QPushButton* no = box.addButton(tr("No"), QMessageBox::ActionRole);
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::ActionRole);
    box.setDefaultButton(noButton == NoButton::HiddenForEscape ? yes : no);
    if (noButton != NoButton::MustBeClicked)
        box.setEscapeButton(no);
    if (noButton == NoButton::HiddenForEscape)
        no->hide();
    box.exec();
    return box.clickedButton() == yes;
}
