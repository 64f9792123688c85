#include "widgets/customprogressindicator.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCapsules = 12;
constexpr int kDegreesPerCapsule = 360 / kCapsules;
constexpr short kComplete = 100;

/// The capsule that points straight up from the centre of a spinner with that side.
QRect uprightCapsule(int side)
{
    const int outerRadius = (side - 1) / 2;
    const int height = outerRadius - static_cast<int>(outerRadius * 0.38);
    const int width = static_cast<int>(height * (side > 32 ? 0.23 : 0.35));
    return {static_cast<int>(std::floor(-width / 2.0)), -outerRadius, width, height};
}

} // namespace

CustomProgressIndicator::CustomProgressIndicator(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize CustomProgressIndicator::sizeHint() const
{
    return {25, 25};
}

void CustomProgressIndicator::startAnimation()
{
    m_angle = 0;
    if (!isAnimated())
        m_timer.start(m_delay, this);
}

void CustomProgressIndicator::stopAnimation()
{
    m_timer.stop();
    update();
}

void CustomProgressIndicator::setAnimationDelay(int delay)
{
    m_delay = delay;
    if (isAnimated())
        m_timer.start(m_delay, this);
}

void CustomProgressIndicator::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void CustomProgressIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void CustomProgressIndicator::onProgress(short progress)
{
    m_progress = progress;
}

void CustomProgressIndicator::timerEvent(QTimerEvent*)
{
    m_angle = (m_angle + kDegreesPerCapsule) % 360;
    update();
}

void CustomProgressIndicator::paintEvent(QPaintEvent*)
{
    if (!isAnimated() && !m_displayedWhenStopped)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_progress > 0 && m_progress < kComplete) {
        painter.setPen(m_color);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1%").arg(m_progress));
    } else if (m_progress == kComplete && isAnimated()) {
        stopAnimation();
    }

    const QRect capsule = uprightCapsule(std::min(width(), height()));
    const int cornerRadius = capsule.width() / 2;
    painter.setPen(Qt::NoPen);
    painter.translate(rect().center());
    painter.rotate(m_angle);
    for (int i = 0; i < kCapsules; ++i) {
        QColor faded = m_color;
        faded.setAlphaF(1.0 - static_cast<double>(i) / kCapsules);
        painter.setBrush(faded);
        painter.drawRoundedRect(capsule, cornerRadius, cornerRadius);
        painter.rotate(-kDegreesPerCapsule);
    }
}
