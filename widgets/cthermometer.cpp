#include "widgets/cthermometer.h"

#include "widgets/fittedfont.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace {

constexpr int kAnimationMs = 1000;
constexpr int kDecimals = 3;
constexpr int kPlainBackground = 1;

constexpr QColor kTubeColor(168, 200, 225);
constexpr QColor kMercuryColor(255, 0, 0);
constexpr QColor kFrameColor(61, 34, 19);
constexpr int kFrameWidth = 4;
constexpr int kFrameRadius = 10;

// Distances from the tube's side.
constexpr int kTickStart = 2;
constexpr int kMinorTickEnd = 7;
constexpr int kMajorTickEnd = 10;
constexpr int kLabelEnd = 15;
constexpr int kCaptionEnd = 80;

} // namespace

Cthermometer::Cthermometer(QWidget* parent, const ThermometerStyle& style)
    : QWidget(parent), m_scale(style), m_animation(new QPropertyAnimation(this, "value", this))
{
    m_animation->setDuration(kAnimationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
}

void Cthermometer::setValue(double value)
{
    m_value = value;
    update();
}

void Cthermometer::animateTo(double target)
{
    m_animation->stop();
    m_animation->setStartValue(m_value);
    m_animation->setEndValue(target);
    m_animation->start();
}

void Cthermometer::setMinValue(double minimum)
{
    m_scale.setMinimum(minimum);
    update();
}

void Cthermometer::setMaxValue(double maximum)
{
    m_scale.setMaximum(maximum);
    update();
}

void Cthermometer::setTexts(const QString& prefix, const QString& suffix)
{
    m_prefix = prefix;
    m_suffix = suffix;
}

QString Cthermometer::caption() const
{
    return m_prefix + QString::number(m_value, 'f', kDecimals) + m_suffix;
}

double Cthermometer::roundValue(double value)
{
    return QString::number(value, 'f', kDecimals).toDouble();
}

void Cthermometer::setTubeStyle(int tubeWidth, int compact)
{
    m_tubeWidth = tubeWidth;
    m_compact = compact != 0;
    update();
}

void Cthermometer::setTopMargin(int margin)
{
    m_topMargin = margin;
    update();
}

void Cthermometer::setBottomMargin(int margin)
{
    m_bottomMargin = margin;
    update();
}

void Cthermometer::setBackgroundMode(int mode)
{
    m_framed = mode != kPlainBackground;
    update();
}

void Cthermometer::setScaleColor(const QColor& color)
{
    m_scaleColor = color;
    update();
}

void Cthermometer::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void Cthermometer::paintEvent(QPaintEvent*)
{
    const QRectF tube = tubeRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
    painter.fillRect(tube, kTubeColor);
    paintCaption(painter, tube);
    if (!m_compact)
        paintBulb(painter, tube);
    paintScale(painter, tube);

    QRectF column = tube;
    column.setTop(std::max(0.0, tube.bottom() - m_scale.level(m_value, tube.height())));
    painter.fillRect(column, kMercuryColor);
}

QString Cthermometer::longestLabel() const
{
    const QString lowest = m_scale.label(0);
    const QString highest = m_scale.label(m_scale.style().intervals);
    return lowest.size() > highest.size() ? lowest : highest;
}

QRectF Cthermometer::tubeRect() const
{
    // The tube stands in the middle, and gives way to the right for labels that would lose their first digits.
    const int wanted = fontMetrics().horizontalAdvance(longestLabel()) + kLabelEnd;
    const int rightmost = width() - m_tubeWidth - kLabelEnd;
    const int left = std::max((width() - m_tubeWidth) / 2, std::min(wanted, rightmost));
    return QRectF(left, m_topMargin, m_tubeWidth,
                  std::max(0.0, height() - m_topMargin - m_bottomMargin - bulbRadius()));
}

double Cthermometer::bulbRadius() const
{
    return 1.5 * m_tubeWidth;
}

void Cthermometer::paintBackground(QPainter& painter) const
{
    if (!m_framed) {
        painter.fillRect(rect(), m_backgroundColor);
        return;
    }
    painter.setPen(QPen(kFrameColor, kFrameWidth));
    painter.setBrush(m_backgroundColor);
    painter.drawRoundedRect(rect(), kFrameRadius, kFrameRadius);
}

void Cthermometer::paintCaption(QPainter& painter, const QRectF& tube) const
{
    const QString text = caption();
    const int line = fontMetrics().height();
    const QRectF box(QPointF(tube.left() - fontMetrics().horizontalAdvance(text), tube.bottom() + line),
                     QPointF(tube.left() + kCaptionEnd, tube.bottom() + 2 * line + m_scale.style().captionPadding));
    painter.setFont(fittedFont(QFont(QStringLiteral("微软雅黑"), 10), text, width()));

    // No digit may be lost under the bulb or beyond an edge.
    QRectF place = painter.boundingRect(box, Qt::AlignCenter, text);
    place.moveLeft(std::max(0.0, std::min(place.left(), width() - place.width())));
    if (!m_compact)
        place.moveTop(std::max(place.top(), tube.bottom() + 2 * bulbRadius()));
    place.moveBottom(std::min<double>(place.bottom(), height()));
    painter.setPen(kMercuryColor);
    painter.drawText(place, Qt::AlignCenter | Qt::TextDontClip, text);
}

void Cthermometer::paintBulb(QPainter& painter, const QRectF& tube) const
{
    const double radius = bulbRadius();
    painter.fillRect(QRectF(tube.bottomLeft(), QSizeF(tube.width(), radius)), kMercuryColor);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMercuryColor);
    painter.drawEllipse(QPointF(tube.center().x(), tube.bottom() + radius), radius, radius);
}

void Cthermometer::paintScale(QPainter& painter, const QRectF& tube) const
{
    const auto drawTicks = [&](double y, int end) {
        painter.drawLine(QLineF(tube.left() - kTickStart, y, tube.left() - end, y));
        painter.drawLine(QLineF(tube.right() + kTickStart, y, tube.right() + end, y));
    };
    const int intervals = m_scale.style().intervals;
    const int minorIntervals = m_compact ? 1 : m_scale.minorIntervals();
    const double spacing = m_scale.spacing(tube.height());
    const double labelWidth = tube.left() - kLabelEnd;
    painter.setPen(m_scaleColor);
    painter.setFont(fittedFont(font(), longestLabel(), labelWidth));

    for (int i = 0; i <= intervals; ++i) {
        const double y = tube.bottom() - spacing / 2 - spacing * i;
        drawTicks(y, kMajorTickEnd);
        for (int j = 1; i < intervals && j < minorIntervals; ++j)
            drawTicks(y - spacing * j / minorIntervals, kMinorTickEnd);
        painter.drawText(QRectF(0, y - spacing / 2, labelWidth, spacing),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, m_scale.label(i));
    }
}
