#include "testing/qtkit/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace testkit {

Dialogs::Dialogs()
{
    qApp->installEventFilter(this);
}

void Dialogs::answer(QMessageBox::StandardButton button)
{
    answerWith([button](QMessageBox& box) { return box.button(button); });
}

void Dialogs::answer(const QString& buttonText)
{
    answerWith([buttonText](QMessageBox& box) -> QAbstractButton* {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text().remove('&') == buttonText)
                return button;
        }
        return nullptr;
    });
}

void Dialogs::answerWith(std::function<QAbstractButton*(QMessageBox&)> findButton)
{
    const auto buttonOf = [findButton](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        return box ? findButton(*box) : nullptr;
    };
    m_scripts.push_back({buttonOf, [buttonOf](QWidget* window) { buttonOf(window)->click(); }});
}

void Dialogs::chooseFile(const QString& path, const QString& filter)
{
    onNext<QFileDialog>([path, filter](QFileDialog& dialog) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!filter.isEmpty())
            dialog.selectNameFilter(dialog.nameFilters().filter(filter).value(0));
        child<QLineEdit>(dialog, "fileNameEdit").setText(path);
        static_cast<QDialog&>(dialog).accept();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the file dialog refused " << path.toStdString();
            dialog.reject();
        }
    });
}

QStringList Dialogs::takeMessages()
{
    m_titles.clear();
    return std::exchange(m_messages, {});
}

bool Dialogs::waitForMessage(const QString& text)
{
    return waitFor([&] { return m_messages.contains(text); });
}

bool Dialogs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        const QPointer window = static_cast<QWidget*>(watched);
        if (window->isWindow()) {
            QTimer::singleShot(0, this, [this, window] {
                if (window && window->isVisible())
                    handle(window);
            });
        }
    }
    return false;
}

void Dialogs::handle(QWidget* window)
{
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box) {
        m_messages << box->text();
        m_titles << box->windowTitle();
    }

    const auto script = std::ranges::find_if(m_scripts, [&](const Script& s) { return s.matches(window); });
    if (script != m_scripts.end()) {
        const auto work = script->work;
        m_scripts.erase(script);
        work(window);
    } else if (box) {
        (box->escapeButton() ? box->escapeButton() : box->buttons().last())->click();
    } else if (auto* fileDialog = qobject_cast<QFileDialog*>(window)) {
        fileDialog->reject();
    }
}

} // namespace testkit
