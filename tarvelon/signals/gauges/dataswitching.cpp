#include "tarvelon/signals/gauges/dataswitching.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

constexpr QSize lampSize(100, 100);
constexpr QSize cellSize(160, 160);
constexpr int buttonSpacing = 2;

struct LampLook {
    const char* text;
    const char* styleSheet;
};

constexpr char newLampStyleSheet[] = "border:2px groove gray; border-radius:50px; padding:2px 4px ;";
constexpr LampLook lampOn{
    "ON", "font-size:32px;border:2px groove gray; border-radius:50px; padding:2px 4px ;background-color:rgb(0,255,0);"};
constexpr LampLook lampOff{"OFF", "font-size:32px;border:2px groove gray; border-radius:50px; padding:2px 4px ;"
                                  "background-color:rgb(240,240,240);"};

} // namespace

DataSwitching::DataSwitching(QWidget* parent)
    : GaugeWindow({"DataSwitching", tr("DataSwitching"), {514, 405}, maxGauges, "0000"}, parent),
      m_pComboBoxOnValue(new QComboBox)
{
    auto* label = new QLabel(tr("ONValue="));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pComboBoxOnValue->addItems({"0", "1"});

    // Here the buttons form a column beside the lamps.
    graphTabLayout()->setDirection(QBoxLayout::LeftToRight);
    QBoxLayout* column = buttonLayout();
    column->setDirection(QBoxLayout::TopToBottom);
    column->setSpacing(buttonSpacing);
    column->addWidget(label);
    column->addWidget(m_pComboBoxOnValue);
    column->addStretch();
}

void DataSwitching::setGraph(const DBC::Signal& signal, int Num)
{
    auto* lamp = new QPushButton;
    lamp->setFixedSize(lampSize);
    lamp->setStyleSheet(newLampStyleSheet);
    lamp->setFocusPolicy(Qt::NoFocus);
    placeAboveName(lamp, signal, Num)->setFixedSize(cellSize);
}

bool DataSwitching::dataReceived(double value, int Num)
{
    const double whole = std::trunc(value);
    if (whole != 0 && whole != 1)
        return false;
    const LampLook& look = whole == m_pComboBoxOnValue->currentIndex() ? lampOn : lampOff;
    // Setting a style sheet is costly even when it is the same.
    if (auto& lamp = gauge<QPushButton>(Num); lamp.text() != look.text) {
        lamp.setStyleSheet(look.styleSheet);
        lamp.setText(look.text);
    }
    return true;
}
