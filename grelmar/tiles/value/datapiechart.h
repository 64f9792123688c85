#pragma once

#include "grelmar/tiles/value/valuetile.h"

#include <memory>

namespace QtCharts {
class QPieSeries;
}
namespace Ui {
class DataPieChartClass;
}

/// Shows how far a signal's value is through its range, as a pie of two slices.
class DataPieChart : public ValueTile
{
    Q_OBJECT

public:
    DataPieChart(const TileHost& host, QWidget* page);
    ~DataPieChart() override;

    void setValue(float value);
    void showValue(double value) override;
    /// Asks the user for a colour when `colourName` names none.
    void applyColors(const QString& colourName, uint8_t alpha);

private:
    const QWidget* grabArea() const override { return this; }
    QLineEdit* titleEdit() const override;
    QColor background() const override { return m_background; }
    void chooseBackground() override;
    void showName(const QString& name) override;
    bool resetValue() override;
    bool adoptScale() override;

    void showFullDisc();
    void showShare(float percent);
    void setBackground(const QColor& color);

    std::unique_ptr<Ui::DataPieChartClass> ui;
    QtCharts::QPieSeries* m_series;
    SignalRange m_range;
    QColor m_background;
};
