#include "tools/bittiming/pushbutton.h"

#include <QPainter>

PushButton::PushButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    // The Enter key belongs to the dialog's own button.
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
}

void PushButton::setPicName(const QString& base)
{
    m_base = base;
    setFixedSize(QPixmap(base + ".png").size());
}

void PushButton::paintEvent(QPaintEvent*)
{
    const char* state = isDown() ? "_pressed" : underMouse() ? "_hover" : "";
    QPainter(this).drawPixmap(rect(), QPixmap(m_base + state + ".png"));
}
