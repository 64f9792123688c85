#include "widgets/digitaldashboardwidget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostDecimals = 5;

} // namespace

DigitalDashboardWidget::DigitalDashboardWidget(QWidget* parent) : QWidget(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &DigitalDashboardWidget::ontimeout);
}

void DigitalDashboardWidget::setTitle(const QString& title)
{
    change(m_picture.title, title);
}

void DigitalDashboardWidget::setIconPath(const QString& path)
{
    change(m_picture.icon, QPixmap(path));
}

void DigitalDashboardWidget::setValueFormat(const QString& format)
{
    m_picture.valueFormat = format;
}

void DigitalDashboardWidget::setPrimaryColor(const QColor& color)
{
    change(m_picture.primaryColor, color);
}

void DigitalDashboardWidget::setSecondaryColor(const QColor& color)
{
    change(m_picture.secondaryColor, color);
}

void DigitalDashboardWidget::setNeedleColor(const QColor& color)
{
    change(m_picture.needleColor, color);
}

void DigitalDashboardWidget::setScaleColor(const QColor& color)
{
    change(m_picture.scaleColor, color);
}

void DigitalDashboardWidget::setScaleActiveColor(const QColor& color)
{
    change(m_picture.activeScaleColor, color);
}

void DigitalDashboardWidget::setBackgroundColor(const QColor& color)
{
    change(m_picture.backgroundColor, color);
}

void DigitalDashboardWidget::setBezelColor(const QColor& color)
{
    change(m_picture.bezelColor, color);
}

void DigitalDashboardWidget::setCenterColor(const QColor& color)
{
    change(m_picture.capColor, color);
}

void DigitalDashboardWidget::setGlareHidden(bool hidden)
{
    change(m_picture.glareHidden, hidden);
}

void DigitalDashboardWidget::setBandColors(const QList<QColor>& colors)
{
    m_picture.bandColors = colors;
    change(m_picture.bandMode, true);
}

void DigitalDashboardWidget::clearBandColors()
{
    change(m_picture.bandMode, false);
}

void DigitalDashboardWidget::setAnimation(int interval, int step)
{
    m_step = step;
    if (interval <= 0)
        m_timer.stop();
    m_timer.setInterval(std::max(0, interval));
}

bool DigitalDashboardWidget::setScaleDecimals(int decimals)
{
    return changeDecimals(m_picture.scaleDecimals, decimals);
}

bool DigitalDashboardWidget::setValueDecimals(int decimals)
{
    return changeDecimals(m_picture.valueDecimals, decimals);
}

bool DigitalDashboardWidget::setValue(double value)
{
    return setValueAndRange(value, minimum(), maximum(), value);
}

bool DigitalDashboardWidget::setTargetValue(double value)
{
    if (!m_picture.scale.contains(value))
        return false;
    m_value = value;
    if (m_timer.interval() == 0 || currentValue() == value)
        arrive();
    else if (!m_timer.isActive())
        m_timer.start();
    return true;
}

bool DigitalDashboardWidget::setMinimum(double minimum)
{
    return setValueAndRange(currentValue(), minimum, maximum(), std::max(m_value, minimum));
}

bool DigitalDashboardWidget::setMaximum(double maximum)
{
    return setValueAndRange(currentValue(), minimum(), maximum, std::min(m_value, maximum));
}

bool DigitalDashboardWidget::setValueAndRange(double shown, double minimum, double maximum, double value)
{
    const DialScale scale{minimum, maximum};
    if (!scale.contains(shown) || !scale.contains(value))
        return false;
    m_value = value;
    m_picture.scale = scale;
    change(m_picture.shownValue, shown);
    return true;
}

void DigitalDashboardWidget::ontimeout()
{
    if (currentValue() != m_value) {
        const double distance = m_value - currentValue();
        const double step = std::abs(static_cast<double>(m_step));
        if (step == 0 || step >= std::abs(distance)) {
            arrive();
        } else {
            change(m_picture.shownValue, currentValue() + std::copysign(step, distance));
            Q_EMIT currentValueChange(currentValue());
        }
    }
    if (currentValue() == m_value)
        m_timer.stop();
}

void DigitalDashboardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picture.paint(painter, size());
}

bool DigitalDashboardWidget::changeDecimals(int& member, int decimals)
{
    if (decimals < 0 || decimals > kMostDecimals)
        return false;
    change(member, decimals);
    return true;
}

void DigitalDashboardWidget::arrive()
{
    if (currentValue() != m_value)
        change(m_picture.shownValue, m_value);
    Q_EMIT arriveEnd(m_value);
    Q_EMIT arriveEnd();
    Q_EMIT currentValueChange(currentValue());
}
