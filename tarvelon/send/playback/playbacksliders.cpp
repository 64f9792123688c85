#include "tarvelon/send/playback/playbacksliders.h"

#include <QLabel>

namespace {

constexpr int kLabelHeight = 20;
constexpr int kLabelTop = -6;
constexpr int kSpeedLabelWidth = 50;
constexpr int kSecondLabelWidth = 30;
/// The speed slider's middle.
constexpr int kRealTime = 100;

} // namespace

LabelledSlider::LabelledSlider(int labelWidth, QWidget* parent) : QSlider(parent), m_label(new QLabel(this))
{
    m_label->setMinimumSize(labelWidth, kLabelHeight);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet("background-color: white");
    m_label->hide();
}

void LabelledSlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    updateLabel();
    m_label->show();
}

void LabelledSlider::mouseMoveEvent(QMouseEvent* event)
{
    QSlider::mouseMoveEvent(event);
    updateLabel();
}

void LabelledSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_label->hide();
    QSlider::mouseReleaseEvent(event);
}

void LabelledSlider::updateLabel()
{
    m_label->setText(valueText());
    m_label->adjustSize();
    const qint64 travel = width() - m_label->width();
    m_label->move(int(travel * value() / std::max(maximum() - minimum(), 1)), kLabelTop);
}

MyCustomSlider::MyCustomSlider(QWidget* parent) : LabelledSlider(kSpeedLabelWidth, parent) {}

double MyCustomSlider::speed() const
{
    return value() < kRealTime ? std::max(value(), 1) / double(kRealTime) : std::max(value() - kRealTime, 1);
}

QString MyCustomSlider::valueText() const
{
    return 'X' + QString::number(speed(), 'f', value() < kRealTime ? 2 : 0);
}

MyCustomSlider_1::MyCustomSlider_1(QWidget* parent) : LabelledSlider(kSecondLabelWidth, parent) {}

QString MyCustomSlider_1::valueText() const
{
    return QString::number(value());
}
