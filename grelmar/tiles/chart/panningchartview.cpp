#include "grelmar/tiles/chart/panningchartview.h"

#include "common/axisticks.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

// The strips of the view, in pixels, that count as beside an axis.
constexpr int kXAxisZone = 40;
constexpr int kYAxisZone = 70;

constexpr int kLegendAndAxisHeight = 70;
constexpr int kMostValueIntervals = 4;

void setRangeIfValid(QValueAxis& axis, double minimum, double maximum)
{
    if (maximum > minimum) {
        const auto [shownMinimum, shownMaximum] = withoutNegativeZeroTick(minimum, maximum, axis.tickCount());
        axis.setRange(shownMinimum, shownMaximum);
    }
}

// `share` is a part of the axis's length.
void shift(QValueAxis& axis, double share)
{
    const double distance = share * (axis.max() - axis.min());
    setRangeIfValid(axis, axis.min() + distance, axis.max() + distance);
}

void zoom(QValueAxis& axis, double centre, double factor)
{
    setRangeIfValid(axis, centre - (centre - axis.min()) * factor, centre + (axis.max() - centre) * factor);
}

} // namespace

PanningChartView::PanningChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRubberBand(NoRubberBand);
    setInteractive(false);
    setRenderHints(QPainter::TextAntialiasing);
    // Dropped signals are for the tile.
    setAcceptDrops(false);
    chart->setAcceptHoverEvents(true);
}

QValueAxis* PanningChartView::valueAxis(Qt::Orientation orientation) const
{
    return qobject_cast<QValueAxis*>(chart()->axes(orientation).value(0));
}

void PanningChartView::zoomAround(QPoint pos, double factor)
{
    QValueAxis* xAxis = valueAxis(Qt::Horizontal);
    QValueAxis* yAxis = valueAxis(Qt::Vertical);
    if (!yAxis)
        return;

    const QRectF area = chart()->plotArea();
    const QPointF point = chart()->mapFromScene(mapToScene(pos));
    const bool nearX = viewport()->rect().bottom() - pos.y() <= kXAxisZone;
    const bool nearY = pos.x() <= kYAxisZone;
    if (xAxis && (nearX || !nearY))
        zoom(*xAxis, std::lerp(xAxis->min(), xAxis->max(), (point.x() - area.left()) / area.width()), factor);
    if (!xAxis || nearY || !nearX)
        zoom(*yAxis, std::lerp(yAxis->min(), yAxis->max(), (area.bottom() - point.y()) / area.height()), factor);
}

// Qt Charts turns labels that lack room into dots, so a low chart gets fewer of them.
void PanningChartView::resizeEvent(QResizeEvent* event)
{
    if (QValueAxis* yAxis = valueAxis(Qt::Vertical)) {
        const int intervals = (height() - kLegendAndAxisHeight) / (2 * QFontMetrics(yAxis->labelsFont()).height());
        yAxis->setTickCount(std::clamp(intervals, 1, kMostValueIntervals) + 1);
        setRangeIfValid(*yAxis, yAxis->min(), yAxis->max()); // other ticks may lie near zero
    }
    QChartView::resizeEvent(event);
}

void PanningChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    m_panning = true;
    m_lastPos = event->pos();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void PanningChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_panning) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->pos() - m_lastPos;
    const QRectF area = chart()->plotArea();
    if (QValueAxis* yAxis = valueAxis(Qt::Vertical)) {
        shift(*yAxis, moved.y() / area.height());
        if (QValueAxis* xAxis = valueAxis(Qt::Horizontal))
            shift(*xAxis, -moved.x() / area.width());
    }
    m_lastPos = event->pos();
    event->accept();
}

void PanningChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_panning) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    m_panning = false;
    setCursor(Qt::ArrowCursor);
    event->accept();
}
