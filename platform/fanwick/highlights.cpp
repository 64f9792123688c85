#include "platform/fanwick/highlights.h"

#include <QGuiApplication>
#include <QToolButton>
#include <QWindow>

namespace fanwick {

void clearStaleHighlights(QWidget& window)
{
    // Queued: the active window also changes while this one is being destroyed.
    const auto clear = [&window] {
        for (QToolButton* button : window.findChildren<QToolButton*>()) {
            if (button->underMouse() && !button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
                button->setAttribute(Qt::WA_UnderMouse, false);
                button->update();
            }
        }
    };
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &window, clear, Qt::QueuedConnection);
}

} // namespace fanwick
