#pragma once

#include "tarvelon/signals/gauges/gaugewindow.h"

/// Shows up to 16 signals on bars from 0 to 100, whatever the signals' own ranges.
class DataPercent : public GaugeWindow
{
    Q_OBJECT

public:
    explicit DataPercent(QWidget* parent = nullptr);

private:
    void setGraph(const DBC::Signal& signal, int Num) override;
    bool dataReceived(double value, int Num) override;
};
