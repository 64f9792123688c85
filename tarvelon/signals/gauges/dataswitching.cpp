#include "tarvelon/signals/gauges/dataswitching.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

constexpr QSize kLampSize(100, 100);
constexpr QSize kCellSize(160, 160);
constexpr int kButtonSpacing = 2;

struct LampLook {
    const char* text;
    const char* styleSheet;
};

constexpr char kNewLampStyleSheet[] = "border:2px groove gray; border-radius:50px; padding:2px 4px ;";
constexpr LampLook kLampOn{
    "ON", "font-size:32px;border:2px groove gray; border-radius:50px; padding:2px 4px ;background-color:rgb(0,255,0);"};
constexpr LampLook kLampOff{"OFF", "font-size:32px;border:2px groove gray; border-radius:50px; padding:2px 4px ;"
                                   "background-color:rgb(240,240,240);"};

} // namespace

DataSwitching::DataSwitching(QWidget* parent)
    : GaugeWindow({"DataSwitching", tr("DataSwitching"), {514, 405}, kMaxGauges, "0000"}, parent),
      m_pComboBoxOnValue(new QComboBox)
{
    auto* label = new QLabel(tr("ONValue="));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pComboBoxOnValue->addItems({"0", "1"});

    // Here the buttons form a column beside the lamps.
    graphTabLayout()->setDirection(QBoxLayout::LeftToRight);
    QBoxLayout* column = buttonLayout();
    column->setDirection(QBoxLayout::TopToBottom);
    column->setSpacing(kButtonSpacing);
    column->addWidget(label);
    column->addWidget(m_pComboBoxOnValue);
    column->addStretch();
}

void DataSwitching::setGraph(const DBC::Signal& signal, int Num)
{
    auto* lamp = new QPushButton;
    lamp->setFixedSize(kLampSize);
    lamp->setStyleSheet(kNewLampStyleSheet);
    lamp->setFocusPolicy(Qt::NoFocus);
    placeAboveName(lamp, signal, Num)->setFixedSize(kCellSize);
}

bool DataSwitching::dataReceived(double value, int Num)
{
    const double whole = std::trunc(value);
    if (whole != 0 && whole != 1)
        return false;
    const LampLook& look = whole == m_pComboBoxOnValue->currentIndex() ? kLampOn : kLampOff;
    // Setting a style sheet is costly even when it is the same.
    if (auto& lamp = gauge<QPushButton>(Num); lamp.text() != look.text) {
        lamp.setStyleSheet(look.styleSheet);
        lamp.setText(look.text);
    }
    return true;
}
