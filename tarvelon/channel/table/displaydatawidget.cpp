#include "tarvelon/channel/table/displaydatawidget.h"

#include "tarvelon/channel/table/dataformat.h"

#include <QPainter>

namespace {

constexpr int kCellHeight = 20;
constexpr int kBaseline = 18;
constexpr int kGap = 5;

} // namespace

DisplayDataWidget::DisplayDataWidget(const int* format, QWidget* parent) : QWidget(parent), m_format(format)
{
    setFixedHeight(kCellHeight);
}

void DisplayDataWidget::setData(const QByteArray& data)
{
    currentData = data;
    if (firstData.isEmpty())
        firstData = data;
    update();
}

void DisplayDataWidget::clear()
{
    firstData.clear();
    setData({});
}

bool DisplayDataWidget::isChanged(int index) const
{
    return index >= firstData.size() || firstData[index] != currentData[index];
}

void DisplayDataWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    for (int i = 0, x = kGap; i < currentData.size() && x < width(); ++i) {
        const auto byte = static_cast<std::uint8_t>(currentData.at(i));
        // Unlike the scroll rows, this cell writes binary without leading zeros.
        const QString text = *m_format == BinaryFormat ? QString::number(byte, 2) : byteText(byte, *m_format);
        painter.setPen(isChanged(i) ? Qt::red : Qt::black);
        painter.drawText(x, kBaseline, text);
        x += metrics.horizontalAdvance(text) + kGap;
    }
}
