#pragma once

#include "grelmar/tiles/signalrange.h"

#include <QStringList>

namespace QtCharts {
class QBarSeries;
class QChart;
class QLineSeries;
} // namespace QtCharts

/// Makes the charts and series of the chart tile. The caller owns what is returned.
namespace chartfactory {

/// Never drawn with OpenGL: Qt Charts would put the line on a layer above every tile that covers this one.
QtCharts::QLineSeries* lineSeries(const QString& name, bool spline);
/// Has its two value axes and no series.
QtCharts::QChart* lineChart(double seconds, SignalRange values);
void attach(QtCharts::QLineSeries* series, QtCharts::QChart* chart);

/// Both have one empty bar series. This one is animated and labels the bars with `categories`.
QtCharts::QChart* barChart(SignalRange values, const QStringList& categories);
/// Gapless bars without a horizontal axis.
QtCharts::QChart* bareBarChart(SignalRange values);
QtCharts::QBarSeries* barSeriesOf(const QtCharts::QChart* chart);

} // namespace chartfactory
