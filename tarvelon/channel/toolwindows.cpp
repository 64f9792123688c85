#include "tarvelon/channel/toolwindows.h"

#include "platform/fanwick/windowborder.h"

#include <QLayout>
#include <QScreen>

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
    const QMargins frame =
        window.windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : fanwick::frameAllowance();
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
