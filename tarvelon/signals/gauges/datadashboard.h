#pragma once

#include "tarvelon/signals/gauges/gaugewindow.h"

/// Shows up to 16 signals on dials.
class DataDashBoard : public GaugeWindow
{
    Q_OBJECT

public:
    explicit DataDashBoard(QWidget* parent = nullptr);

private:
    void setGraph(const DBC::Signal& signal, int Num) override;
    bool dataReceived(double value, int Num) override;
};
