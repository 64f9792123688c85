#include "tarvelon/channel/toolwindows.h"

#include "platform/fanwick/windowborder.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>

namespace {

/// A window manager's frame is known only once it has framed the window: until then assume one at least this large.
constexpr QMargins kLeastFrame(8, 32, 8, 8);

QMargins frameAllowance()
{
    QMargins allowance = kLeastFrame;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        allowance.setLeft(std::max(allowance.left(), client.left() - frame.left()));
        allowance.setTop(std::max(allowance.top(), client.top() - frame.top()));
        allowance.setRight(std::max(allowance.right(), frame.right() - client.right()));
        allowance.setBottom(std::max(allowance.bottom(), frame.bottom() - client.bottom()));
    }
    return allowance;
}

} // namespace

void placeToolWindow(QWidget& window, const QWidget& over)
{
    const QWidget& anchor = *over.window();
    // The size that showing would give it.
    window.ensurePolished();
    if (QLayout* layout = window.layout())
        layout->activate();
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();

    const QScreen* screen = anchor.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QMargins frame = window.windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : frameAllowance();
    if (const QSize room = area.size().shrunkBy(frame); !room.isEmpty()) {
        if (const QSize fitting = window.size().boundedTo(room); fitting != window.size())
            window.resize(fitting);
    }

    const QPoint centre = anchor.frameGeometry().center();
    QRect placed(QPoint(), window.size().grownBy(frame));
    placed.moveCenter(centre);
    // Where it cannot fit, its title bar stays in reach.
    if (area.isValid())
        placed = fanwick::centredWithin(placed.size(), centre, area);
    // The position of a window that has not been shown yet is that of its frame.
    window.move(placed.topLeft());
}
