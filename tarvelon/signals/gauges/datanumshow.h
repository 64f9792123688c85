#pragma once

#include "tarvelon/signals/gauges/gaugewindow.h"

/// Shows up to 16 signals as numbers with their units.
class DataNumShow : public GaugeWindow
{
    Q_OBJECT

public:
    explicit DataNumShow(QWidget* parent = nullptr);

private:
    void setGraph(const DBC::Signal& signal, int Num) override;
    bool dataReceived(double value, int Num) override;

    std::array<QString, kMaxGauges> m_units;
};
