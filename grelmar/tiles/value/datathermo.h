#pragma once

#include "grelmar/tiles/value/framedtile.h"

#include <memory>

class Cthermometer;
namespace Ui {
class DataThermoClass;
}

/// Shows a signal on a thermometer.
class DataThermo : public FramedTile
{
    Q_OBJECT

public:
    static inline int thermoCount = 0; ///< live tiles of this kind

    DataThermo(const TileHost& host, QWidget* page);
    ~DataThermo() override;

    void setValue(float value);
    void showValue(double value) override;

Q_SIGNALS:
    void Th_BackgroundColor(QWidget* frame);

private:
    void chooseBackground() override;
    bool resetValue() override;
    bool adoptScale() override;
    void setScale(SignalRange range, const QString& unit);

    std::unique_ptr<Ui::DataThermoClass> ui;
    Cthermometer* m_thermometer;
};
