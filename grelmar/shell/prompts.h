#pragma once

#include <QCoreApplication>
#include <QMessageBox>

/// The message boxes that several commands share.
class Prompts
{
    Q_DECLARE_TR_FUNCTIONS(Prompts)

public:
    /// A box titled "Warn" with the one button OK or Yes.
    static void warn(QWidget* parent, const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok,
                     QMessageBox::Icon icon = QMessageBox::Information);
    static void askToStopData(QWidget* parent, QMessageBox::StandardButton button = QMessageBox::Ok,
                              QMessageBox::Icon icon = QMessageBox::Information);
    /// Cannot be dismissed without an answer, because "No" loses work.
    static bool wantsToSave(QWidget* parent);
    static bool confirmsDeletion(QWidget* parent);
    /// Tells that a project's DBC file is of no use; true when the user wants to choose another.
    static bool wantsAnotherDbc(QWidget* parent, const QString& path);

private:
    enum class NoButton { MustBeClicked, TakesEscape, HiddenForEscape };

    static bool ask(QWidget* parent, const QString& title, const QString& text, NoButton noButton);
};
