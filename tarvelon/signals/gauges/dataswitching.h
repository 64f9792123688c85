#pragma once

#include "tarvelon/signals/gauges/gaugewindow.h"

class QComboBox;

/// Shows up to 16 signals as lamps. The user chooses whether 0 or 1 means ON.
class DataSwitching : public GaugeWindow
{
    Q_OBJECT

public:
    explicit DataSwitching(QWidget* parent = nullptr);

private:
    void setGraph(const DBC::Signal& signal, int Num) override;
    bool dataReceived(double value, int Num) override;

    QComboBox* m_pComboBoxOnValue;
};
