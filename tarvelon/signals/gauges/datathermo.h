#pragma once

#include "tarvelon/signals/gauges/gaugewindow.h"

/// Shows up to 8 signals on thermometers.
class DataThermo : public GaugeWindow
{
    Q_OBJECT

public:
    explicit DataThermo(QWidget* parent = nullptr);

private:
    void setGraph(const DBC::Signal& signal, int Num) override;
    bool dataReceived(double value, int Num) override;
};
