#include "tarvelon/signals/graph/curvecharts.h"

#include "tarvelon/signals/graph/curveview.h"

#include <QBoxLayout>
#include <QSplineSeries>

using QtCharts::QSplineSeries;

namespace {

constexpr Qt::GlobalColor kSlotColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};

// Without a colour of its own, a curve gets the next one of its chart's theme.
QSplineSeries* newCurve(const QString& name)
{
    auto* curve = new QSplineSeries;
    curve->setName(name);
    return curve;
}

// Filling the outline of a wide line takes Qt seconds when the line crosses the chart hundreds of times, as that of a
// counter or a checksum does. A hairline is drawn directly.
int penWidth(const QVector<QPointF>& points, ValueRange axis)
{
    constexpr double kMostCrossings = 20;
    double travel = 0;
    for (int index = 1; index < points.size(); ++index)
        travel += std::abs(points[index].y() - points[index - 1].y());
    return travel > kMostCrossings * (axis.maximum - axis.minimum) ? 1 : 2;
}

} // namespace

CurveCharts::CurveCharts(QWidget* area, QObject* eventFilter) : m_area(area), m_eventFilter(eventFilter)
{
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

void CurveCharts::add(int slot, const QString& name, ValueRange range)
{
    const bool merged = m_layout == Layout::Merge;
    CurveView* view = merged && !isEmpty() ? views().front() : addView(range, CurveView::kDefaultTimeTicks);
    view->widenValueRange(range);
    view->setTimeAxis(m_timeWindow, CurveView::kDefaultTimeTicks);

    QSplineSeries* series = newCurve(name);
    view->addCurve(series);
    if (merged) {
        series->setColor(kSlotColours[slot]);
        series->setPointLabelsFormat("(@xPoint,@yPoint)");
    }
    m_curves[slot] = {range, series, view};
}

void CurveCharts::remove(int slot)
{
    const Curve curve = m_curves.extract(slot).mapped();
    curve.view->chart()->removeSeries(curve.series);
    delete curve.series;
    if (curve.view->chart()->series().isEmpty())
        delete curve.view;
}

void CurveCharts::setPoints(int slot, const QVector<QPointF>& points)
{
    const Curve& curve = m_curves.at(slot);
    QPen pen = curve.series->pen();
    pen.setWidth(penWidth(points, curve.view->valueRange()));
    curve.series->setPen(pen);
    curve.series->replace(points);
}

void CurveCharts::setLayout(Layout layout)
{
    if (std::exchange(m_layout, layout) == layout || isEmpty())
        return;
    if (layout == Layout::Merge)
        mergeCharts();
    else
        splitCharts();
}

// The first chart becomes the shared one.
void CurveCharts::mergeCharts()
{
    CurveView* shared = views().front();
    for (auto& [slot, curve] : m_curves) {
        if (curve.view == shared)
            continue;
        QSplineSeries* series = newCurve(curve.series->name());
        shared->widenValueRange(curve.view->valueRange());
        shared->addCurve(series);
        const QVector<QPointF> points = std::exchange(curve.series, series)->pointsVector();
        delete std::exchange(curve.view, shared);
        setPoints(slot, points);
    }
}

void CurveCharts::splitCharts()
{
    CurveView* shared = views().front();
    // A lone first curve has its own chart already, and keeps its zoom.
    if (m_curves.rbegin()->first == 0)
        return;
    for (auto& [slot, curve] : m_curves) {
        shared->chart()->removeSeries(curve.series);
        curve.view = addView(curve.range, m_timeWindow + 1);
        curve.view->addCurve(curve.series);
    }
    delete shared;
}

void CurveCharts::setTimeWindow(int seconds)
{
    m_timeWindow = seconds;
    for (CurveView* view : views())
        view->setTimeAxis(seconds, view->timeTicks());
}

void CurveCharts::zoomValues(QPointF anchor, double factor)
{
    for (CurveView* view : views())
        view->zoomValues(anchor, factor);
    for (const auto& [slot, curve] : m_curves)
        setPoints(slot, curve.series->pointsVector()); // for the pen
}

CurveView* CurveCharts::addView(ValueRange range, int timeTicks)
{
    auto* view = new CurveView;
    view->setTimeAxis(m_timeWindow, timeTicks);
    view->setValueRange(range);
    view->installEventFilter(m_eventFilter);
    m_area->layout()->addWidget(view);
    return view;
}

// In slot order, each once.
std::vector<CurveView*> CurveCharts::views() const
{
    std::vector<CurveView*> result;
    for (const auto& [slot, curve] : m_curves) {
        if (result.empty() || result.back() != curve.view)
            result.push_back(curve.view);
    }
    return result;
}
