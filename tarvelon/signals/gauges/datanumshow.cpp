#include "tarvelon/signals/gauges/datanumshow.h"

#include <QLineEdit>

namespace {

constexpr int kCellHeight = 60;
constexpr int kDecimals = 3;

} // namespace

DataNumShow::DataNumShow(QWidget* parent)
    : GaugeWindow({"DataNumShow", tr("DataNumShow"), {663, 530}, kMaxGauges, "0000"}, parent)
{
}

void DataNumShow::setGraph(const DBC::Signal& signal, int Num)
{
    m_units[Num] = QString::fromStdString(signal.unit);
    placeAboveName(new QLineEdit(m_units[Num]), signal, Num)->setFixedHeight(kCellHeight);
}

bool DataNumShow::dataReceived(double value, int Num)
{
    auto& field = gauge<QLineEdit>(Num);
    field.setText(QString::number(value, 'f', kDecimals) + m_units[Num]);
    field.setCursorPosition(0); // a text too long for the field keeps its leading digits in view
    return true;
}
