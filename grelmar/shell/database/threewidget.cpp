#include "grelmar/shell/database/threewidget.h"

#include "grelmar/tiles/signaldrag.h"

#include <QDrag>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kDragThreshold = 10;
constexpr int kKeyColumnWidth = 130;
constexpr QSize kDragPictureSize(460, 283);
constexpr QPoint kDragTextPosition(30, 10);

constexpr char kSharedStyle[] = R"(
QTreeView {
    border: 1px solid #d4d4d4; border-radius: 4px; background: #f5f5f5; outline: none;
    font-family: 'Segoe UI'; font-size: 13px; selection-background-color: #0066cc;
}
QScrollBar:vertical { width: 10px; background: #f0f0f0; }
QScrollBar::handle:vertical { background: #c1c1c1; border-radius: 4px; min-height: 20px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QHeaderView { background: #f0f0f0; text-transform: uppercase; }
QHeaderView::section {
    background: #f0f0f0; border: none; border-bottom: 2px solid #dcdcdc; padding: 8px 12px; color: #555;
}
QHeaderView::section:hover { background: #e8e8e8; }
QHeaderView::section:pressed { background: #dcdcdc; }
QTreeView::item:has-children { font-weight: 500; }
QTreeView::item:hover { background: #f8f8f8; }
QTreeView::item:selected:!has-children { color: white; background: #0066cc; }
QTreeView::item:selected:active:!has-children { background: #007bff; }
QTreeView::item:selected:has-children { color: #333; background: #f5f5f5; }
)";

QPixmap dragPicture(const QString& text, const QFont& font)
{
    QPixmap picture(kDragPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(QRect(kDragTextPosition, picture.rect().bottomRight()), text);
    painter.end();
    return picture;
}

} // namespace

threewidget::threewidget(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setColumnWidth(kKeyColumn, kKeyColumnWidth);
    // Keeps the pressed row current while the cursor moves towards the threshold.
    setDragDropMode(DragOnly);
    setExpandsOnDoubleClick(false);
}

void threewidget::setTreeStyle(const QString& ownRules)
{
    setStyleSheet(kSharedStyle + ownRules);
}

void threewidget::dragName(const QString& name)
{
    auto* drag = new QDrag(this);
    drag->setPixmap(dragPicture(name, font()));
    drag->setMimeData(signaldrag::mimeData(name));
    drag->exec(Qt::MoveAction);
}

bool threewidget::isTopLevelRowPressed() const
{
    return m_pressedItem.isValid() && !m_pressedItem.parent().isValid();
}

void threewidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->pos();
        m_pressedItem = indexAt(event->pos());
        m_dragDone = false;
        if (isTopLevelRowPressed())
            return;
    }
    QTreeWidget::mousePressEvent(event);
}

void threewidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton) && m_pressedItem.isValid()) {
        if (isTopLevelRowPressed() || m_dragDone)
            return;
        if ((event->pos() - m_pressPos).manhattanLength() >= kDragThreshold) {
            m_dragDone = true;
            dragName(itemFromIndex(m_pressedItem)->text(kNameColumn));
            setState(NoState);
            return;
        }
    }
    QTreeWidget::mouseMoveEvent(event);
}

void threewidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (QTreeWidgetItem* row = m_dragDone ? nullptr : itemAt(event->pos())) {
        setCurrentItem(row);
        row->setExpanded(!row->isExpanded());
    }
    QTreeWidget::mouseReleaseEvent(event);
}
