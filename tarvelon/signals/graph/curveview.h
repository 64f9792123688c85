#pragma once

#include "tarvelon/signals/graph/curvecharts.h"

#include <QChartView>

namespace QtCharts {
class QValueAxis;
}

/// One chart with a time axis and a value axis.
class CurveView : public QtCharts::QChartView
{
public:
    CurveView();

    /// Takes the curve over.
    void addCurve(QtCharts::QSplineSeries* curve);
    void setTimeAxis(int seconds, int ticks);
    int timeTicks() const;

    ValueRange valueRange() const;
    void setValueRange(ValueRange range);
    void widenValueRange(ValueRange range);
    void zoomValues(QPointF anchor, double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QtCharts::QValueAxis* m_pTimeAxis;
    QtCharts::QValueAxis* m_pValueAxis;
};
