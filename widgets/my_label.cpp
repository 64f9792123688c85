#include "widgets/my_label.h"

#include <QPainter>

My_label::My_label(QWidget* parent, Direction direction) : QLabel(parent), m_direction(direction)
{
    setTextFormat(Qt::PlainText);
}

QSize My_label::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line, line};
}

QSize My_label::minimumSizeHint() const
{
    return sizeHint();
}

int My_label::heightForWidth(int) const
{
    return -1;
}

void My_label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_direction == Direction::Downward) {
        painter.rotate(90);
        painter.drawText(10, -5, text());
    } else {
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(rect().transposed(), Qt::AlignBottom | Qt::TextWordWrap, text());
    }
}
