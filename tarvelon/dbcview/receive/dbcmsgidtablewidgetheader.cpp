#include "tarvelon/dbcview/receive/dbcmsgidtablewidgetheader.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRect kBoxInSection(3, 5, 14, 14);

} // namespace

void DBCMsgIDTableWidgetHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;

    m_checkBoxRect = kBoxInSection.translated(rect.topLeft());
    QStyleOptionButton option;
    option.rect = m_checkBoxRect;
    option.state = m_bChecked ? QStyle::State_On : QStyle::State_Off;
    style()->drawControl(QStyle::CE_CheckBox, &option, painter);
}

void DBCMsgIDTableWidgetHeader::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled() || logicalIndexAt(event->pos()) != 0 || !m_checkBoxRect.contains(event->pos())) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    m_bChecked = !m_bChecked;
    updateSection(0);
    Q_EMIT checkStausChange(m_bChecked);
}
