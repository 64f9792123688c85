#include "tarvelon/charging/indicators/batterywidget.h"

#include <QPainter>

namespace {

constexpr int kFull = 100;
constexpr int kLowLevel = 20;
constexpr int kGoodLevel = 50;
constexpr int kPhaseStep = 2;
constexpr std::chrono::milliseconds kFrameInterval{40};

constexpr QColor kLowColor(0xFF, 0x00, 0x00);
constexpr QColor kMiddleColor(0xDC, 0xB0, 0x1A);
constexpr QColor kGoodColor(0x41, 0xCD, 0x52);
constexpr QColor kOutlineColor(117, 117, 117);
constexpr QColor kTerminalColor(0xF0, 0xF0, 0xF0);
constexpr QColor kLevelTextColor(0x00, 0x80, 0xFF);

} // namespace

BatteryWidget::BatteryWidget(QWidget* parent) : QWidget(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &BatteryWidget::onTimeOutCharging);
}

void BatteryWidget::setValue(double value)
{
    if (value < 0 || value > kFull || value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged(value);
    update();
}

void BatteryWidget::setCharging(bool on)
{
    // Every charging requirement says it again; restarting the timer each time would hold the bar still.
    if (on == isCharging())
        return;
    if (on)
        m_timer.start(kFrameInterval);
    else
        m_timer.stop();
    update();
}

void BatteryWidget::onTimeOutCharging()
{
    m_phase = (m_phase + kPhaseStep) % kFull;
    update();
}

void BatteryWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBody(painter);
    drawLevel(painter);
}

QRect BatteryWidget::body() const
{
    return {width() * 23 / 100, height() * 10 / 100, width() * 70 / 100, height() * 82 / 100};
}

QColor BatteryWidget::barColor() const
{
    if (isCharging() || m_value >= kGoodLevel)
        return kGoodColor;
    return m_value < kLowLevel ? kLowColor : kMiddleColor;
}

void BatteryWidget::drawBody(QPainter& painter) const
{
    constexpr int kCaptionLeft = 4;
    constexpr double kThird = 0.33;
    const QRectF box = body();

    painter.save();
    QFont captionFont("Microsoft YaHei", 11);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    painter.setFont(captionFont);
    painter.drawText(kCaptionLeft, (height() + int(QFontMetricsF(captionFont).height())) / 2, m_text);

    painter.setPen(QPen(kOutlineColor, 2));
    painter.drawRect(box);
    painter.setBrush(kTerminalColor);
    painter.drawRect(QRectF(box.right(), box.top() + kThird * box.height(), width() * 5 / 100, kThird * box.height()));
    painter.restore();
}

void BatteryWidget::drawLevel(QPainter& painter) const
{
    const QRect box = body();
    QRectF bar = box;
    bar.setWidth(box.width() * (isCharging() ? m_phase : m_value) / kFull);

    painter.save();
    painter.fillRect(bar, barColor());
    QFont levelFont = painter.font();
    levelFont.setPixelSize(std::max(1, box.height() / 2));
    painter.setFont(levelFont);
    painter.setPen(QPen(kLevelTextColor, 5));
    painter.drawText(box, Qt::AlignCenter, QString::number(m_value, 'f', 0) + '%');
    painter.restore();
}
