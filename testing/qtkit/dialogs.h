#pragma once

#include "testing/qtkit/qtkit.h"

#include <QDialog>
#include <QMessageBox>

#include <list>

namespace testkit {

/// While it lives, it stands in for the user at every dialog. Say what to answer before the click that opens one:
///
///     testkit::Dialogs dialogs;
///     dialogs.chooseFile(testkit::path("list.csv"));
///     testkit::click(saveButton);
///     EXPECT_EQ(dialogs.takeMessages(), QStringList{"Save successfully"});
///
/// Without an answer a message box is dismissed and a file dialog is cancelled; other dialogs are left alone.
class Dialogs : public QObject
{
public:
    Dialogs();

    /// Presses this button in the next message box that has it.
    void answer(QMessageBox::StandardButton button);
    /// Presses the button with this text in the next message box that has it.
    void answer(const QString& buttonText);

    /// Enters the path into the next file dialog, after choosing the first filter that contains `filter`.
    /// Overwriting is confirmed silently.
    void chooseFile(const QString& path, const QString& filter = {});

    /// Works the next dialog, menu or other window of this type from inside its event loop.
    template <typename Window>
    void onNext(std::function<void(Window&)> work)
    {
        m_scripts.push_back({[](QWidget* window) { return dynamic_cast<Window*>(window) != nullptr; },
                             [work](QWidget* window) { work(*dynamic_cast<Window*>(window)); }});
    }

    /// The texts and titles of the message boxes shown so far.
    const QStringList& messages() const { return m_messages; }
    const QStringList& titles() const { return m_titles; }
    /// The texts, which are then forgotten together with the titles.
    QStringList takeMessages();
    /// Runs the event loop until a box with this text has been shown.
    [[nodiscard]] bool waitForMessage(const QString& text);

private:
    struct Script {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> work;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void handle(QWidget* window);
    void answerWith(std::function<QAbstractButton*(QMessageBox&)> findButton);

    std::list<Script> m_scripts;
    QStringList m_messages;
    QStringList m_titles;
};

} // namespace testkit
