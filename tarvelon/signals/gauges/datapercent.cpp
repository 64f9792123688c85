#include "tarvelon/signals/gauges/datapercent.h"

#include <QProgressBar>

#include <cmath>

namespace {

constexpr int kCellHeight = 100;
constexpr int kFullBar = 100;

} // namespace

DataPercent::DataPercent(QWidget* parent)
    : GaugeWindow({"DataPercent", tr("DataPercent"), {612, 437}, kMaxGauges, "000"}, parent)
{
}

void DataPercent::setGraph(const DBC::Signal& signal, int Num)
{
    auto* bar = new QProgressBar;
    bar->setRange(0, kFullBar);
    bar->setAlignment(Qt::AlignVCenter);
    placeAboveName(bar, signal, Num)->setFixedHeight(kCellHeight);
}

bool DataPercent::dataReceived(double value, int Num)
{
    const double whole = std::trunc(value);
    const bool fits = whole >= 0 && whole <= kFullBar;
    if (fits)
        gauge<QProgressBar>(Num).setValue(int(whole));
    return fits;
}
