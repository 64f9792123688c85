#include "grelmar/tiles/qainter.h"

#include <QPainter>
#include <QWidget>

void Qainter::paintFrame(QWidget* target)
{
    QPainter painter(target);
    painter.setPen(QPen(QColor("#000080"), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRectF(target->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
