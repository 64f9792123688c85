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
    static constexpr int kDefaultTimeTicks = 6;

    CurveView();

    /// Takes the curve over.
    void addCurve(QtCharts::QSplineSeries* curve);
    /// A chart that is too narrow for so many ticks has the default number.
    void setTimeAxis(int seconds, int ticks);
    int timeTicks() const { return m_timeTicks; }

    ValueRange valueRange() const;
    void setValueRange(ValueRange range);
    void widenValueRange(ValueRange range);
    void zoomValues(QPointF anchor, double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTicks();

    QtCharts::QValueAxis* m_pTimeAxis;
    QtCharts::QValueAxis* m_pValueAxis;
    int m_timeTicks = kDefaultTimeTicks;
};
