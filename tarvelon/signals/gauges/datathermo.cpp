#include "tarvelon/signals/gauges/datathermo.h"

#include "widgets/cthermometer.h"
#include "widgets/my_label.h"

#include <QBoxLayout>

#include <cmath>

namespace {

constexpr int kMaxThermometers = 8;
constexpr int kCellWidth = 125;
constexpr int kNameWidth = 15;

double scaleBound(double bound)
{
    constexpr double kLargest = 1e9;
    return std::trunc(std::clamp(bound, -kLargest, kLargest));
}

} // namespace

DataThermo::DataThermo(QWidget* parent)
    : GaugeWindow({"DataThermo", tr("DataThermo"), {537, 404}, kMaxThermometers, "0000"}, parent)
{
}

void DataThermo::setGraph(const DBC::Signal& signal, int Num)
{
    auto* thermometer = new Cthermometer;
    thermometer->setMinValue(scaleBound(signal.minimum));
    thermometer->setMaxValue(scaleBound(signal.maximum));
    thermometer->setTexts(tr("DAVI:"), QString::fromStdString(signal.unit));

    auto* name = new My_label;
    name->setText(QString::fromStdString(signal.name));
    name->setFixedWidth(kNameWidth);

    auto* cell = new QWidget;
    cell->setFixedWidth(kCellWidth);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(name);
    row->addWidget(thermometer);
    placeCell(cell, thermometer, Num);
}

bool DataThermo::dataReceived(double value, int Num)
{
    gauge<Cthermometer>(Num).setValue(value);
    return true;
}
