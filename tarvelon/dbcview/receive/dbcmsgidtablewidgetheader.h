#pragma once

#include <QHeaderView>

/// A table header with a check box in its first section. The box changes only when it is pressed.
class DBCMsgIDTableWidgetHeader : public QHeaderView
{
    Q_OBJECT

public:
    DBCMsgIDTableWidgetHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

Q_SIGNALS:
    void checkStausChange(bool checked);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_bChecked = true;
    mutable QRect m_checkBoxRect;
};
