#include "tarvelon/signals/gauges/datapercent.h"

#include <QProgressBar>

#include <cmath>

namespace {

constexpr int cellHeight = 100;
constexpr int fullBar = 100;

} // namespace

DataPercent::DataPercent(QWidget* parent)
    : GaugeWindow({"DataPercent", tr("DataPercent"), {612, 437}, maxGauges, "000"}, parent)
{
}

void DataPercent::setGraph(const DBC::Signal& signal, int Num)
{
    auto* bar = new QProgressBar;
    bar->setRange(0, fullBar);
    bar->setAlignment(Qt::AlignVCenter);
    placeAboveName(bar, signal, Num)->setFixedHeight(cellHeight);
}

bool DataPercent::dataReceived(double value, int Num)
{
    const double whole = std::trunc(value);
    const bool fits = whole >= 0 && whole <= fullBar;
    if (fits)
        gauge<QProgressBar>(Num).setValue(int(whole));
    return fits;
}
