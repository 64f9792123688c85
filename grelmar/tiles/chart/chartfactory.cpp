#include "grelmar/tiles/chart/chartfactory.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QSplineSeries>
#include <QValueAxis>

using namespace QtCharts;

namespace chartfactory {
namespace {

constexpr int kTimeTicks = 6;
constexpr int kMostReadableCategories = 20;
constexpr QMargins kChartMargins(3, 3, 3, 3);
constexpr QMargins kBarChartMargins(3, 3, 3, 10);

QChart* emptyChart()
{
    auto* chart = new QChart;
    chart->setMargins(kChartMargins);
    // In List a chart is low, and the default paddings would leave its curve no room.
    chart->layout()->setContentsMargins(1, 1, 1, 1);
    chart->legend()->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

QValueAxis* addValueAxis(QChart& chart, Qt::Alignment side, SignalRange range)
{
    auto* axis = new QValueAxis;
    axis->setGridLineVisible(false);
    axis->setRange(range.minimum, range.maximum);
    chart.addAxis(axis, side);
    return axis;
}

} // namespace

QLineSeries* lineSeries(const QString& name, bool spline)
{
    QLineSeries* series = spline ? new QSplineSeries : new QLineSeries;
    series->setName(name);
    return series;
}

QChart* lineChart(double seconds, SignalRange values)
{
    QChart* chart = emptyChart();
    addValueAxis(*chart, Qt::AlignBottom, {0, seconds})->setTickCount(kTimeTicks);
    addValueAxis(*chart, Qt::AlignLeft, values);
    return chart;
}

void attach(QLineSeries* series, QChart* chart)
{
    chart->addSeries(series);
    for (QAbstractAxis* axis : chart->axes())
        series->attachAxis(axis);
}

QChart* barChart(SignalRange values, const QStringList& categories)
{
    QChart* chart = bareBarChart(values);
    chart->setMargins(kBarChartMargins);
    chart->setAnimationOptions(QChart::SeriesAnimations);
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    axis->setLabelsVisible(categories.size() <= kMostReadableCategories);
    axis->setGridLineVisible(axis->labelsVisible());
    chart->addAxis(axis, Qt::AlignBottom);
    barSeriesOf(chart)->attachAxis(axis);
    barSeriesOf(chart)->setBarWidth(0.5);
    return chart;
}

QChart* bareBarChart(SignalRange values)
{
    auto* series = new QBarSeries;
    series->setLabelsVisible();
    series->setLabelsFormat("@value");
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setBarWidth(1.0);
    QChart* chart = emptyChart();
    chart->addSeries(series);
    series->attachAxis(addValueAxis(*chart, Qt::AlignLeft, values));
    return chart;
}

QBarSeries* barSeriesOf(const QChart* chart)
{
    return static_cast<QBarSeries*>(chart->series().constFirst());
}

} // namespace chartfactory
