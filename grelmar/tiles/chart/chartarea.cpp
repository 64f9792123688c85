#include "grelmar/tiles/chart/chartarea.h"

#include "grelmar/tiles/chart/chartfactory.h"
#include "grelmar/tiles/chart/panningchartview.h"
#include "grelmar/tiles/curve/curvedecoder.h"

#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <chrono>
#include <cmath>
#include <set>

using namespace QtCharts;
using namespace chartfactory;

namespace {

constexpr int kWindowSeconds = CurveWindow::kWindowSeconds;
constexpr int kBarCount = 100;
constexpr int kRebuiltListBarCount = 20;
constexpr SignalRange kFirstSplineRange{0, 20};
constexpr SignalRange kNarrowBarRange{0, 10};
constexpr SignalRange kWideBarRange{-50, 50};
// Qt Charts takes some twenty times as long for a piece of a spline as for a straight one.
constexpr int kSplineColumns = 200;
constexpr int kLineColumns = 1000;
constexpr double kZoomStep = 1.1;
constexpr int kPlaceholderMinHeight = 180;
constexpr int kPlaceholderMaxHeight = 500;

SignalRange drawable(SignalRange range)
{
    return range.hasWidth() ? range : SignalRange{range.minimum, range.minimum + 1};
}

// Each value starts the animation anew, so the bars of a quicker signal would never reach their heights.
void stopAnimationIfOutrun(QChart& chart, qint64 delta)
{
    if (delta > 0 && std::chrono::microseconds(delta) < std::chrono::milliseconds(chart.animationDuration()))
        chart.setAnimationOptions(QChart::NoAnimation);
}

} // namespace

ChartArea::ChartArea(QWidget* parent) : QWidget(parent), m_chartLayout(new QVBoxLayout(this))
{
    m_chartLayout->setContentsMargins({});
    m_chartLayout->setSpacing(0);
}

QColor ChartArea::colourOf(int slot) const
{
    const Curve& curve = m_curves.at(slot);
    return curve.barSet ? curve.barSet->brush().color() : curve.series->pen().color();
}

void ChartArea::initChart()
{
    if (!m_curves.empty())
        return;
    removeCharts();
    m_sharedView = addView(lineChart(kWindowSeconds, kFirstSplineRange));
}

void ChartArea::addCurve(int slot, const QString& name, SignalRange range)
{
    const bool merged = m_layoutMode == LayoutMode::Merge;
    if (m_curves.empty() && !(merged && m_sharedViewTakesCurves))
        removeCharts();
    m_commonRange = range;
    Curve& curve = m_curves.insert_or_assign(slot, Curve{name, range, CurveWindow(slot != 0), BarRow()}).first->second;

    if (!merged) {
        addOwnChart(curve, kBarCount, kNarrowBarRange);
    } else if (m_sharedView) {
        addToMergedChart(curve);
    } else {
        const SignalRange values = m_displayMode == DisplayMode::Spline ? kFirstSplineRange : drawable(range);
        m_sharedView =
            addView(showsBars() ? barChart(kNarrowBarRange, categories(kBarCount)) : lineChart(kWindowSeconds, values));
        m_sharedViewTakesCurves = true;
        makeSeries(curve, m_sharedView->chart(), kBarCount);
    }
}

void ChartArea::removeCurve(int slot)
{
    const Curve curve = m_curves.at(slot);
    m_curves.erase(slot);
    if (curve.ownView) {
        delete curve.ownView;
        if (m_curves.empty())
            showPlaceholderChart();
    } else if (curve.barSet) {
        barSeriesOf(m_sharedView->chart())->remove(curve.barSet);
    } else {
        m_sharedView->chart()->removeSeries(curve.series);
        delete curve.series;
    }
}

void ChartArea::drawValues(const std::vector<CurveValue>& values)
{
    std::set<Curve*> changed;
    for (const CurveValue& value : values) {
        Curve& curve = m_curves.at(value.curve);
        if (showsBars()) {
            stopAnimationIfOutrun(*viewOf(curve)->chart(), value.delta);
            curve.bars.drawBarValue(value.delta, value.value);
        } else {
            curve.points.drawCurveValue(value.delta, value.value);
        }
        changed.insert(&curve);
    }
    for (Curve* curve : changed) {
        if (showsBars())
            curve->bars.writeTo(*curve->barSet);
        else
            showPoints(*curve);
    }
}

void ChartArea::setDisplayMode(DisplayMode mode)
{
    m_displayMode = mode;
    buildChart();
}

void ChartArea::setLayoutMode(LayoutMode mode)
{
    if (std::exchange(m_layoutMode, mode) != mode && !m_curves.empty())
        rebuildLayout();
}

void ChartArea::buildChart()
{
    removeCharts();
    for (auto& [slot, curve] : m_curves)
        curve.points.clear();

    if (m_layoutMode == LayoutMode::Merge) {
        buildMergedChart();
    } else if (m_curves.empty()) {
        showPlaceholderChart();
    } else {
        for (auto& [slot, curve] : m_curves)
            addOwnChart(curve, kRebuiltListBarCount, kNarrowBarRange);
    }
}

void ChartArea::rebuildLayout()
{
    if (m_layoutMode == LayoutMode::Merge) {
        mergeCharts();
    } else if (showsBars()) {
        removeCharts();
        for (auto& [slot, curve] : m_curves)
            addOwnChart(curve, kRebuiltListBarCount, kWideBarRange);
    } else {
        splitLineChart();
    }
}

void ChartArea::wheelEvent(QWheelEvent* event)
{
    const double factor = event->angleDelta().y() > 0 ? 1 / kZoomStep : kZoomStep;
    for (PanningChartView* view : findChildren<PanningChartView*>()) {
        const QPoint pos = view->viewport()->mapFrom(this, event->position().toPoint());
        if (view->viewport()->rect().contains(pos)) {
            view->zoomAround(pos, factor);
            event->accept();
            return;
        }
    }
    event->ignore();
}

// A category axis shows only as many bars as it has labels, so numbers make up the rest.
QStringList ChartArea::categories(int barCount) const
{
    QStringList labels = m_categories;
    while (labels.size() < barCount)
        labels.append(QString::number(labels.size() + 1));
    return labels;
}

void ChartArea::showPoints(const Curve& curve)
{
    const QValueAxis* axis = viewOf(curve)->valueAxis(Qt::Horizontal);
    const int columns = m_displayMode == DisplayMode::Spline ? kSplineColumns : kLineColumns;
    curve.series->replace(curve.points.outline(axis->min(), axis->max(), columns));
}

void ChartArea::onTimeAxisChanged(const QChart* chart)
{
    for (const auto& [slot, curve] : m_curves) {
        if (curve.series && curve.series->chart() == chart)
            showPoints(curve);
    }
}

void ChartArea::buildMergedChart()
{
    if (m_curves.empty()) {
        m_sharedView =
            addView(showsBars() ? barChart(kNarrowBarRange, m_categories) : lineChart(kWindowSeconds, m_commonRange));
        return;
    }
    if (showsBars())
        m_categories = QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
    m_sharedView =
        addView(showsBars() ? bareBarChart(kWideBarRange) : lineChart(kWindowSeconds, drawable(m_commonRange)));
    m_sharedViewTakesCurves = true;
    for (auto& [slot, curve] : m_curves)
        addToMergedChart(curve);
}

void ChartArea::mergeCharts()
{
    removeCharts();
    m_sharedView = addView(showsBars() ? barChart(kWideBarRange, categories(kBarCount))
                                       : lineChart(kWindowSeconds, drawable(m_commonRange)));
    m_sharedViewTakesCurves = true;
    for (auto& [slot, curve] : m_curves)
        makeSeries(curve, m_sharedView->chart(), kBarCount);
}

// The series move to charts of their own, with their points and colours.
void ChartArea::splitLineChart()
{
    const double end = std::trunc(m_sharedView->valueAxis(Qt::Horizontal)->max());
    for (auto& [slot, curve] : m_curves) {
        const QPen pen = curve.series->pen();
        m_sharedView->chart()->removeSeries(curve.series);
        curve.ownView = addView(lineChart(end > 0 ? end : kWindowSeconds, drawable(curve.range)));
        attach(curve.series, curve.ownView->chart());
        curve.series->setPen(pen);
        showPoints(curve);
    }
    delete std::exchange(m_sharedView, nullptr);
    m_sharedViewTakesCurves = false;
}

void ChartArea::addToMergedChart(Curve& curve)
{
    makeSeries(curve, m_sharedView->chart(), kBarCount);
    if (showsBars())
        return;
    m_sharedView->valueAxis(Qt::Horizontal)->setRange(0, kWindowSeconds);
    QValueAxis* yAxis = m_sharedView->valueAxis(Qt::Vertical);
    const SignalRange widened = curve.range.united({yAxis->min(), yAxis->max()});
    yAxis->setRange(widened.minimum, widened.maximum);
}

void ChartArea::addOwnChart(Curve& curve, int barCount, SignalRange barValues)
{
    curve.ownView = addView(showsBars() ? barChart(barValues, categories(barCount))
                                        : lineChart(kWindowSeconds, drawable(curve.range)));
    makeSeries(curve, curve.ownView->chart(), barCount);
}

void ChartArea::makeSeries(Curve& curve, QChart* chart, int barCount)
{
    if (showsBars()) {
        curve.bars = BarRow(barCount);
        curve.barSet = new QBarSet(curve.name);
        curve.bars.writeTo(*curve.barSet);
        barSeriesOf(chart)->append(curve.barSet);
        curve.barSet->setPen(Qt::NoPen); // the theme's white outline is wider than a bar
        curve.barSet->setLabelColor(curve.barSet->color().darker());
    } else {
        curve.series = lineSeries(curve.name, m_displayMode == DisplayMode::Spline);
        attach(curve.series, chart);
    }
}

PanningChartView* ChartArea::addView(QChart* chart)
{
    auto* view = new PanningChartView(chart, this);
    m_chartLayout->addWidget(view, 1);
    if (const QValueAxis* axis = view->valueAxis(Qt::Horizontal))
        connect(axis, &QValueAxis::rangeChanged, this, [this, chart] { onTimeAxisChanged(chart); });
    return view;
}

void ChartArea::showPlaceholderChart()
{
    m_sharedView = addView(new QChart);
    m_sharedView->setMinimumHeight(kPlaceholderMinHeight);
    m_sharedView->setMaximumHeight(kPlaceholderMaxHeight);
}

void ChartArea::removeCharts()
{
    delete std::exchange(m_sharedView, nullptr);
    m_sharedViewTakesCurves = false;
    for (auto& [slot, curve] : m_curves) {
        delete std::exchange(curve.ownView, nullptr);
        curve.series = nullptr;
        curve.barSet = nullptr;
    }
}
