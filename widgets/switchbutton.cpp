#include "widgets/switchbutton.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTickMs = 5;
constexpr QSize kUsualSize(40, 20);

} // namespace

SwitchButton::Look SwitchButton::pillLook()
{
    return {.buttonStyle = ButtonStyle_CircleIn,
            .bgColorOn = QColor(154, 193, 13),
            .sliderColorOn = QColor(255, 255, 255),
            .ticksPerWidth = 25};
}

SwitchButton::SwitchButton(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 10));
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &SwitchButton::updateValue);
}

void SwitchButton::setLook(const Look& look)
{
    m_look = look;
    update();
}

void SwitchButton::setState(bool on)
{
    m_checked = on;
    m_endX = restingOffset();
    m_timer.start();
    update();
}

QSize SwitchButton::sizeHint() const
{
    return kUsualSize;
}

void SwitchButton::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    update();
    Q_EMIT checkedChanged(checked);
}

void SwitchButton::setButtonStyle(ButtonStyle buttonStyle)
{
    m_look.buttonStyle = buttonStyle;
    update();
}

void SwitchButton::setBgColor(const QColor& bgColorOff, const QColor& bgColorOn)
{
    m_look.bgColorOff = bgColorOff;
    m_look.bgColorOn = bgColorOn;
    update();
}

void SwitchButton::setSliderColor(const QColor& sliderColorOff, const QColor& sliderColorOn)
{
    m_look.sliderColorOff = sliderColorOff;
    m_look.sliderColorOn = sliderColorOn;
    update();
}

void SwitchButton::setTextColor(const QColor& textColorOff, const QColor& textColorOn)
{
    m_look.textColorOff = textColorOff;
    m_look.textColorOn = textColorOn;
    update();
}

void SwitchButton::setText(const QString& textOff, const QString& textOn)
{
    m_look.textOff = textOff;
    m_look.textOn = textOn;
    update();
}

void SwitchButton::setImage(const QString& imageOff, const QString& imageOn)
{
    m_look.imageOff = imageOff;
    m_look.imageOn = imageOn;
    update();
}

void SwitchButton::setSpace(int space)
{
    m_look.space = space;
    update();
}

void SwitchButton::setRectRadius(int rectRadius)
{
    m_look.rectRadius = rectRadius;
    update();
}

void SwitchButton::updateValue()
{
    const int step = std::max(1, width() / m_look.ticksPerWidth);
    if (m_checked && m_startX < m_endX) {
        m_startX += step;
    } else if (!m_checked && m_startX > m_endX) {
        m_startX -= step;
    } else {
        m_startX = m_endX;
        m_timer.stop();
    }
    update();
}

void SwitchButton::mousePressEvent(QMouseEvent*)
{
    // The slide starts first: a receiver may show a message or put the switch back.
    setState(!m_checked);
    Q_EMIT checkedChanged(m_checked);
}

void SwitchButton::resizeEvent(QResizeEvent*)
{
    // The target moves too, or a slide begun before the first layout would leave the track.
    m_startX = m_endX = restingOffset();
    update();
}

int SwitchButton::restingOffset() const
{
    if (!m_checked)
        return 0;
    switch (m_look.buttonStyle) {
    case ButtonStyle_Rect:
        return width() - width() / 2;
    case ButtonStyle_CircleIn:
        return width() - height();
    case ButtonStyle_CircleOut:
        return width() - height() + m_look.space;
    case ButtonStyle_Image:
        break;
    }
    return m_startX;
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look.buttonStyle == ButtonStyle_Image) {
        paintImage(painter);
    } else {
        paintTrackAndSlider(painter);
        paintText(painter);
    }
}

void SwitchButton::paintImage(QPainter& painter) const
{
    const QPixmap picture(m_checked ? m_look.imageOn : m_look.imageOff);
    painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
}

void SwitchButton::paintTrackAndSlider(QPainter& painter) const
{
    const int space = m_look.space;
    const int inner = height() - 2 * space;
    QRect track = rect();
    QRect slider(m_startX + space, space, inner, inner);
    double trackRadius = m_look.rectRadius;
    if (m_look.buttonStyle == ButtonStyle_Rect) {
        slider.setWidth(width() / 2 - 2 * space);
    } else if (m_look.buttonStyle == ButtonStyle_CircleIn) {
        trackRadius = height() / 2.0;
    } else {
        track.adjust(space, space, -space, -space);
        slider = QRect(m_startX, space / 2, height() - space, height() - space);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_checked ? m_look.bgColorOn : m_look.bgColorOff);
    painter.drawRoundedRect(track, trackRadius, trackRadius);
    painter.setBrush(m_checked ? m_look.sliderColorOn : m_look.sliderColorOff);
    if (m_look.buttonStyle == ButtonStyle_Rect)
        painter.drawRoundedRect(slider, m_look.rectRadius, m_look.rectRadius);
    else
        painter.drawEllipse(slider);
}

void SwitchButton::paintText(QPainter& painter) const
{
    const int half = width() / 2;
    if (m_checked) {
        painter.setPen(m_look.textColorOn);
        painter.drawText(0, 0, half + 2 * m_look.space, height(), Qt::AlignCenter, m_look.textOn);
    } else {
        painter.setPen(m_look.textColorOff);
        painter.drawText(half, 0, half - m_look.space, height(), Qt::AlignCenter, m_look.textOff);
    }
}
