#include "tarvelon/signals/graph/curveview.h"

#include "common/axisticks.h"

#include <QGraphicsLayout>
#include <QSplineSeries>
#include <QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace {

constexpr int kMinimumChartHeight = 130;
constexpr int kHeightOfHalfScale = 170;
constexpr int kHeightOfFullScale = 240;
constexpr int kTimeLabelWidth = 45;

} // namespace

CurveView::CurveView() : m_pTimeAxis(new QValueAxis), m_pValueAxis(new QValueAxis)
{
    m_pTimeAxis->setGridLineVisible(false);
    m_pValueAxis->setGridLineVisible(false);
    chart()->addAxis(m_pTimeAxis, Qt::AlignBottom);
    chart()->addAxis(m_pValueAxis, Qt::AlignLeft);
    chart()->setFocusPolicy(Qt::ClickFocus);
    chart()->legend()->setShowToolTips(true); // for the names that it has to shorten

    // Five of these share one window, so the room goes to the plot.
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->legend()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setMargins({4, 2, 8, 2});
    chart()->setBackgroundRoundness(0);
    setMinimumHeight(kMinimumChartHeight);
}

void CurveView::resizeEvent(QResizeEvent* event)
{
    fitTicks();
    QChartView::resizeEvent(event);
}

// Labels that lack room would all turn into "...".
void CurveView::fitTicks()
{
    m_pValueAxis->setTickCount(height() >= kHeightOfFullScale ? 5 : height() >= kHeightOfHalfScale ? 3 : 2);
    m_pTimeAxis->setTickCount(width() >= m_timeTicks * kTimeLabelWidth ? m_timeTicks : kDefaultTimeTicks);
    setValueRange(valueRange()); // other ticks may lie near zero
}

void CurveView::addCurve(QSplineSeries* curve)
{
    chart()->addSeries(curve);
    curve->attachAxis(m_pTimeAxis);
    curve->attachAxis(m_pValueAxis);
}

void CurveView::setTimeAxis(int seconds, int ticks)
{
    m_pTimeAxis->setRange(0, seconds);
    m_timeTicks = ticks;
    fitTicks();
}

ValueRange CurveView::valueRange() const
{
    return {m_pValueAxis->min(), m_pValueAxis->max()};
}

void CurveView::setValueRange(ValueRange range)
{
    if (!(range.minimum < range.maximum && std::isfinite(range.maximum - range.minimum)))
        return;
    const auto [minimum, maximum] = withoutNegativeZeroTick(range.minimum, range.maximum, m_pValueAxis->tickCount());
    m_pValueAxis->setRange(minimum, maximum);
}

void CurveView::widenValueRange(ValueRange range)
{
    const auto [minimum, maximum] = valueRange();
    setValueRange({std::min(minimum, range.minimum), std::max(maximum, range.maximum)});
}

void CurveView::zoomValues(QPointF anchor, double factor)
{
    const double centre = chart()->mapToValue(anchor).y();
    const auto [minimum, maximum] = valueRange();
    setValueRange({centre - (centre - minimum) * factor, centre + (maximum - centre) * factor});
}
