#include "tarvelon/charging/indicators/busstatusledwidget.h"

#include <QPainter>

BusStatusLEDWidget::BusStatusLEDWidget(QWidget* parent) : QWidget(parent) {}

void BusStatusLEDWidget::setLEDState(int state)
{
    m_state = state;
    update();
}

void BusStatusLEDWidget::setLEDSize(QSize size)
{
    m_size = size;
    setFixedSize(size);
}

void BusStatusLEDWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const QIcon& icon = m_state == Green ? m_green : m_state == Red ? m_red : m_gray;
    QPainter(this).drawPixmap(0, 0, icon.pixmap(m_size));
}
