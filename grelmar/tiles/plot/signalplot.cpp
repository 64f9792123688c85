#include "grelmar/tiles/plot/signalplot.h"

namespace {
constexpr QColor kAxisColor(100, 100, 100);
constexpr QColor kLegendBackground(255, 255, 255, 150);
constexpr QColor kTracerColor(92, 92, 92);
constexpr QColor kTracerTextBackground(0, 177, 0);
constexpr int kFillAlpha = 150;
constexpr int kPixelsPerValueTick = 28;
constexpr int kFewestValueTicks = 3;
constexpr int kMostValueTicks = 5;
constexpr double kLeadSeconds = 0.5; // kept free to the right of the newest point
} // namespace

SignalPlot::SignalPlot(std::optional<SignalRange> range)
{
    stylePlot();
    setupPlot();
    if (range)
        setValueRange(range->maximum == range->minimum ? kFallbackRange : *range);
}

void SignalPlot::stylePlot()
{
    setBackground(QBrush(Qt::white));
    axisRect()->setAutoMargins(QCP::msLeft | QCP::msBottom);
    axisRect()->setMargins({});
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setBasePen(QPen(kAxisColor, 1.5));
        axis->setTickPen(QPen(kAxisColor, 1.5));
        axis->setLabelColor(kAxisColor);
        axis->grid()->setPen(QPen(Qt::gray, 0.5, Qt::DotLine));
    }
}

void SignalPlot::setupPlot()
{
    legend->setVisible(true);
    legend->setFont(QFont("Helvetica", 9));
    legend->setSelectableParts(QCPLegend::spItems);
    legend->setBrush(kLegendBackground);
    setNotAntialiasedElements(QCP::aeAll);
    setNoAntialiasingOnDrag(true);
    setPlottingHint(QCP::phFastPolylines);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend);

    m_xSpan = xAxis->range().size();
    const auto ticker = QSharedPointer<QCPAxisTickerTime>::create();
    ticker->setTimeFormat("%m:%s");
    xAxis->setTicker(ticker);
}

SmoothGraph* SignalPlot::makeGraph(const PlotStyle& style, bool filled)
{
    auto* graph = new SmoothGraph(xAxis, yAxis);
    graph->setName(style.name);
    if (filled) {
        QColor faded = style.colour;
        faded.setAlpha(kFillAlpha);
        graph->setPen(faded.lighter(200));
        graph->setBrush(faded);
    } else {
        graph->setPen(style.colour);
    }
    return graph;
}

QCPBars* SignalPlot::makeBars(const PlotStyle& style, int alpha)
{
    QColor colour = style.colour;
    colour.setAlpha(alpha);
    auto* bars = new DenseBars(xAxis, yAxis);
    bars->setName(style.name);
    bars->setPen(Qt::NoPen);
    bars->setBrush(colour);
    return bars;
}

void SignalPlot::setValueRange(SignalRange range)
{
    yAxis->setRange(range.minimum, range.maximum);
}

SignalRange SignalPlot::valueRange() const
{
    return {yAxis->range().lower, yAxis->range().upper};
}

void SignalPlot::scrollTo(double newestSeconds)
{
    xAxis->setRange(newestSeconds + kLeadSeconds, m_xSpan, Qt::AlignRight);
    // A plot on another page is drawn when it comes back into view.
    if (isVisible())
        replot(rpQueuedReplot);
}

void SignalPlot::rewind()
{
    xAxis->setRange(0, m_xSpan);
    replot();
}

QList<QCPAbstractPlottable*> SignalPlot::selectedInLegend() const
{
    QList<QCPAbstractPlottable*> selected;
    for (QCPAbstractLegendItem* item : legend->selectedItems()) {
        if (auto* entry = qobject_cast<QCPPlottableLegendItem*>(item))
            selected.append(entry->plottable());
    }
    return selected;
}

void SignalPlot::setupTracer()
{
    clearItems();
    m_tracerText = new QCPItemText(this);
    m_tracerText->setPositionAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_tracerText->position->setType(QCPItemPosition::ptAxisRectRatio);
    m_tracerText->position->setCoords(0.2, 0.0);
    m_tracerText->setText(" ");
    m_tracerText->setFont(QFont(font().family(), 12));
    m_tracerText->setPen(QPen(Qt::black));
    m_tracerText->setPadding({2, 2, 2, 2});
    m_tracerText->setBrush(kTracerTextBackground);

    m_tracer = new QCPItemTracer(this);
    m_tracer->setInterpolating(false);
    m_tracer->setPen(QPen(kTracerColor, 1.0, Qt::DashLine));
    m_tracer->setStyle(QCPItemTracer::tsCrosshair);
}

void SignalPlot::trace(QCPGraph* graph, int pixelX)
{
    if (!m_tracer || graph->data()->isEmpty())
        return;
    m_tracer->setGraphKey(xAxis->pixelToCoord(pixelX));
    m_tracer->setGraph(graph);

    const QPointF point = m_tracer->position->coords();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(saturatedInt(point.x()), Qt::UTC);
    m_tracerText->setText(QString("X:%1 | Y:%2").arg(time.toString("hh:mm:ss")).arg(point.y()));
    replot(rpQueuedReplot);
}

void SignalPlot::releaseTracer(const QCPAbstractPlottable* graph)
{
    if (m_tracer && m_tracer->graph() == graph)
        m_tracer->setGraph(nullptr);
}

bool SignalPlot::resetTracer()
{
    if (!m_tracer)
        return false;
    m_tracer->setGraph(nullptr);
    if (m_tracer->position->key() == 0)
        return false;
    m_tracer->position->setCoords(0, 0);
    m_tracerText->setText("X:0S | Y:0");
    return true;
}

void SignalPlot::wheelEvent(QWheelEvent* event)
{
    QCustomPlot::wheelEvent(event);
    m_xSpan = xAxis->range().size();
}

// In List a plot is low, and the usual number of labels would overlap.
void SignalPlot::resizeEvent(QResizeEvent* event)
{
    yAxis->ticker()->setTickCount(std::clamp(height() / kPixelsPerValueTick, kFewestValueTicks, kMostValueTicks));
    QCustomPlot::resizeEvent(event);
}

void SignalPlot::showEvent(QShowEvent* event)
{
    QCustomPlot::showEvent(event);
    replot();
}
