#include "grelmar/tiles/tile.h"

#include "grelmar/tiles/qainter.h"
#include "grelmar/tiles/signaldrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace {

QList<QWidget*>& selection()
{
    static QList<QWidget*> tiles;
    return tiles;
}

// Tiles stay within one screenful from the page's corner, wherever the desktop's panels lie.
QPoint clampedToScreen(QPoint position, QSize tile)
{
    const QRect area(QPoint(), QGuiApplication::primaryScreen()->availableSize());
    return {std::max(area.left(), std::min(position.x(), area.right() - tile.width())),
            std::max(area.top(), std::min(position.y(), area.bottom() - tile.height()))};
}

} // namespace

Tile::Tile(const TileHost& host, QWidget* page) : QWidget(page), m_host(host)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_DeleteOnClose);
}

Tile::~Tile()
{
    selection().removeAll(this);
}

QList<QWidget*> Tile::selectedTiles()
{
    return selection();
}

landmark Tile::settingsWith(const QString& title, const QColor& background) const
{
    return {width(), height(), x(), y(), title, background.name(), static_cast<quint8>(background.alpha())};
}

QColor Tile::backgroundOf(const QWidget* widget)
{
    // A style sheet reaches the palette only by polishing, which a page that was never shown has not had.
    widget->ensurePolished();
    return widget->palette().color(QPalette::Window);
}

void Tile::setSelected(bool selected)
{
    m_selected = selected;
    selection().removeAll(this);
    if (selected)
        selection().append(this);
    update();
}

void Tile::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        runContextMenu(event->globalPos());
    if (event->button() != Qt::LeftButton)
        return;

    raise();
    if (!grabArea()->rect().contains(grabArea()->mapFrom(this, event->pos())))
        return;
    m_dragging = true;
    m_dragStart = event->pos();
    setSelected(!m_selected);
    onGrabbed();
}

void Tile::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    announceProperties();
}

void Tile::mouseMoveEvent(QMouseEvent* event)
{
    // A menu that opens during a drag swallows the release.
    m_dragging = m_dragging && event->buttons().testFlag(Qt::LeftButton);
    if (m_dragging)
        move(clampedToScreen(mapToParent(event->pos() - m_dragStart), size()));
}

void Tile::enterEvent(QEvent* event)
{
    setCursor(Qt::SizeAllCursor);
    QWidget::enterEvent(event);
}

void Tile::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void Tile::paintEvent(QPaintEvent*)
{
    if (m_selected)
        Qainter::paintFrame(this);
}

void Tile::closeEvent(QCloseEvent* event)
{
    setSelected(false);
    event->accept();
}

void Tile::dragEnterEvent(QDragEnterEvent* event)
{
    if (signaldrag::isCarriedBy(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Tile::dropEvent(QDropEvent* event)
{
    if (!signaldrag::isCarriedBy(*event->mimeData()))
        return;
    dropSignal(signaldrag::signalName(*event->mimeData()));
    event->acceptProposedAction();
}
