#include "tarvelon/signals/gauges/datadashboard.h"

#include "widgets/digitaldashboardwidget.h"

#include <cmath>

namespace {

constexpr QSize kDialSize(180, 180);
constexpr int kCellHeight = 210;
constexpr int kScaleDivisions = 6;

// A maximum that does not divide among the scale's labels gets some headroom.
double dialMaximum(double maxX)
{
    const bool isWhole = maxX >= 0 && maxX <= std::numeric_limits<quint32>::max() && maxX == std::trunc(maxX);
    const qint64 whole = isWhole ? qint64(maxX) : QString::number(maxX + 1, 'f', 0).toLongLong();
    return (whole % kScaleDivisions > 0 ? maxX + kScaleDivisions : maxX) + 0.5;
}

} // namespace

DataDashBoard::DataDashBoard(QWidget* parent)
    : GaugeWindow({"DataDashBoard", tr("DataDashBoard"), {852, 661}, kMaxGauges, "00000"}, parent)
{
}

void DataDashBoard::setGraph(const DBC::Signal& signal, int Num)
{
    const double maximum = dialMaximum(signal.maximum);
    auto* dial = new DigitalDashboardWidget;
    dial->setFixedSize(kDialSize);
    dial->setPrimaryColor({255, 0, 0});
    dial->setSecondaryColor({0, 128, 255});
    dial->setTitle(QString::fromStdString(signal.unit));
    dial->setValueAndRange(std::min(std::max(0.0, signal.minimum), maximum), signal.minimum, maximum, maximum);
    dial->setAnimation(40, 4);
    dial->setBandColors({Qt::green, Qt::yellow, Qt::red});
    placeAboveName(dial, signal, Num)->setFixedHeight(kCellHeight);
}

bool DataDashBoard::dataReceived(double value, int Num)
{
    return gauge<DigitalDashboardWidget>(Num).setValue(value);
}
