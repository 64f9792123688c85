#include "platform/fanwick/windowborder.h"

#include "platform/fanwick/colors.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace fanwick {

/// An invisible strip over one edge or corner.
class WindowBorder::Grip : public QWidget
{
public:
    Grip(QWidget* window, Qt::Edges edges, Qt::CursorShape cursor) : QWidget(window), m_edges(edges)
    {
        setCursor(cursor);
    }

    void place(const QSize& window)
    {
        const bool corner = (m_edges & (Qt::LeftEdge | Qt::RightEdge)) && (m_edges & (Qt::TopEdge | Qt::BottomEdge));
        const int thickness = corner ? 8 : 4;
        QRect area({}, window);
        if (m_edges & Qt::LeftEdge)
            area.setWidth(thickness);
        if (m_edges & Qt::RightEdge)
            area.setLeft(window.width() - thickness);
        if (m_edges & Qt::TopEdge)
            area.setHeight(thickness);
        if (m_edges & Qt::BottomEdge)
            area.setTop(window.height() - thickness);
        setGeometry(area);
        raise();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_dragging = event->button() == Qt::LeftButton && !window()->windowHandle()->startSystemResize(m_edges);
    }

    // Only where no window manager takes the drag over.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_dragging)
            return;
        const QSize least = QLayout::closestAcceptableSize(window(), {1, 1});
        const QPoint to = event->globalPos();
        QRect area = window()->geometry();
        if (m_edges & Qt::LeftEdge)
            area.setLeft(std::min(to.x(), area.right() + 1 - least.width()));
        if (m_edges & Qt::RightEdge)
            area.setRight(to.x());
        if (m_edges & Qt::TopEdge)
            area.setTop(std::min(to.y(), area.bottom() + 1 - least.height()));
        if (m_edges & Qt::BottomEdge)
            area.setBottom(to.y());
        window()->setGeometry({area.topLeft(), area.size().expandedTo(least)});
    }

private:
    Qt::Edges m_edges;
    bool m_dragging = false;
};

WindowBorder::WindowBorder(QWidget* window)
    : QObject(window), m_window(window), m_grips{new Grip(window, Qt::LeftEdge, Qt::SizeHorCursor),
                                                 new Grip(window, Qt::RightEdge, Qt::SizeHorCursor),
                                                 new Grip(window, Qt::TopEdge, Qt::SizeVerCursor),
                                                 new Grip(window, Qt::BottomEdge, Qt::SizeVerCursor),
                                                 new Grip(window, Qt::LeftEdge | Qt::TopEdge, Qt::SizeFDiagCursor),
                                                 new Grip(window, Qt::RightEdge | Qt::BottomEdge, Qt::SizeFDiagCursor),
                                                 new Grip(window, Qt::RightEdge | Qt::TopEdge, Qt::SizeBDiagCursor),
                                                 new Grip(window, Qt::LeftEdge | Qt::BottomEdge, Qt::SizeBDiagCursor)}
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setContentsMargins(1, 1, 1, 1);
    window->installEventFilter(this);
}

void WindowBorder::setSkinFile(const QString& file)
{
    m_skin = QPixmap(file);
    m_window->update();
}

bool WindowBorder::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        placeGrips();
        break;
    case QEvent::Paint:
        paintSkin();
        break;
    default:
        break;
    }
    return false;
}

QRect centredWithin(QSize size, QPoint centre, const QRect& area)
{
    QRect placed({}, size);
    placed.moveCenter(centre);
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    return placed;
}

QMargins frameAllowance()
{
    constexpr QMargins kLeastFrame(8, 32, 8, 8);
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

void WindowBorder::placeBeforeShowing()
{
    if (m_window->isVisible() || m_window->testAttribute(Qt::WA_Moved) || m_window->isMaximized() ||
        m_window->isFullScreen())
        return;
    // What showing would do anyway, so that the size is the one shown.
    if (!m_window->testAttribute(Qt::WA_Resized))
        m_window->adjustSize();
    const QWidget* owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible())
        owner = nullptr;
    QScreen* screen = owner ? owner->screen() : m_window->screen();
    const QRect desk = screen->availableGeometry();
    m_window->move(
        centredWithin(m_window->size(), owner ? owner->frameGeometry().center() : desk.center(), desk).topLeft());
}

void WindowBorder::placeGrips()
{
    const bool resizable = !m_window->isMaximized() && m_window->minimumSize() != m_window->maximumSize();
    for (Grip* grip : m_grips) {
        grip->place(m_window->size());
        grip->setVisible(resizable);
    }
}

void WindowBorder::paintSkin()
{
    QPainter painter(m_window);
    painter.fillRect(m_window->rect(), kSkinBase);
    painter.drawPixmap(m_window->rect(), m_skin);
}

} // namespace fanwick
