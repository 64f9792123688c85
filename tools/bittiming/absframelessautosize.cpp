#include "tools/bittiming/absframelessautosize.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kRing = 2;
constexpr Qt::Edges kSides = Qt::LeftEdge | Qt::RightEdge;
constexpr Qt::Edges kTopAndBottom = Qt::TopEdge | Qt::BottomEdge;

bool isCorner(Qt::Edges edges)
{
    return (edges & kSides) && (edges & kTopAndBottom);
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    if (isCorner(edges))
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    if (edges & kSides)
        return Qt::SizeHorCursor;
    return edges ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

} // namespace

AbsFrameLessAutoSize::AbsFrameLessAutoSize(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setSizeGripEnabled(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// A dialog is centred only once its native window exists. Under X11 the window manager can then take the window
// before that move is confirmed, and Qt goes on believing that it stands at (0, 0): so the window gets its final
// size and place before it exists.
void AbsFrameLessAutoSize::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        ensurePolished();
        if (layout())
            layout()->activate();
        if (!testAttribute(Qt::WA_Moved))
            adjustPosition(parentWidget());
    }
    QDialog::setVisible(visible);
}

Qt::Edges AbsFrameLessAutoSize::edgesAt(const QPoint& point) const
{
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < kRing);
    edges.setFlag(Qt::RightEdge, point.x() >= width() - kRing);
    edges.setFlag(Qt::TopEdge, point.y() < kRing);
    edges.setFlag(Qt::BottomEdge, point.y() >= height() - kRing);
    return edges;
}

// Hover events also come over the children, which would otherwise keep a resize cursor inherited from the rim.
bool AbsFrameLessAutoSize::event(QEvent* event)
{
    if (event->type() == QEvent::HoverMove && !m_dragging)
        setCursor(cursorFor(edgesAt(static_cast<QHoverEvent*>(event)->pos())));
    return QDialog::event(event);
}

void AbsFrameLessAutoSize::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_draggedEdges = edgesAt(event->pos());
    m_cursorAtPress = event->globalPos();
    m_geometryAtPress = geometry();
}

void AbsFrameLessAutoSize::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || m_draggedEdges)
        m_dragging = false;
}

void AbsFrameLessAutoSize::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    if (m_draggedEdges)
        resizeTo(event->globalPos());
    else
        move(m_geometryAtPress.topLeft() + event->globalPos() - m_cursorAtPress);
}

void AbsFrameLessAutoSize::resizeTo(const QPoint& cursor)
{
    const QRect& start = m_geometryAtPress;
    QSize wanted = start.size();
    if (m_draggedEdges & kSides)
        wanted.setWidth(m_draggedEdges & Qt::LeftEdge ? start.right() + 1 - cursor.x() : cursor.x() - start.left());
    if (m_draggedEdges & kTopAndBottom)
        wanted.setHeight(m_draggedEdges & Qt::TopEdge ? start.bottom() + 1 - cursor.y() : cursor.y() - start.top());

    // A corner is pinned at the size limits; an edge ignores a move beyond them.
    QRect area(start.topLeft(), wanted.expandedTo(minimumSize()).boundedTo(maximumSize()));
    if (area.size() != wanted && !isCorner(m_draggedEdges))
        return;
    if (m_draggedEdges & Qt::LeftEdge)
        area.moveRight(start.right());
    if (m_draggedEdges & Qt::TopEdge)
        area.moveBottom(start.bottom());
    setGeometry(area);
}

void AbsFrameLessAutoSize::paintEvent(QPaintEvent*)
{
    const QRect face = rect().adjusted(kRing, kRing, -kRing, -kRing);
    const int right = face.right() + 1;
    const int bottom = face.bottom() + 1;
    const std::pair<const char*, QRect> shadows[] = {
        {"left_top", {0, 0, kRing, kRing}},         {"right_top", {right, 0, kRing, kRing}},
        {"left_bottom", {0, bottom, kRing, kRing}}, {"right_bottom", {right, bottom, kRing, kRing}},
        {"left", {0, kRing, kRing, face.height()}}, {"right", {right, kRing, kRing, face.height()}},
        {"top", {kRing, 0, face.width(), kRing}},   {"bottom", {kRing, bottom, face.width(), kRing}},
    };

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [side, area] : shadows)
        painter.drawPixmap(area, QPixmap(QString(":/Kessin/Resources/shadow/shadow_%1.png").arg(side)));
    painter.fillRect(face, Qt::white);
}
