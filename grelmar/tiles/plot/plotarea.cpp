#include "grelmar/tiles/plot/plotarea.h"

#include "grelmar/tiles/curve/curvedecoder.h"
#include "grelmar/tiles/curve/curvehistory.h"
#include "grelmar/tiles/plot/signalplot.h"

#include <QMenu>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

constexpr int kOpaque = 255;
constexpr int kRebuiltBarAlpha = 200;
constexpr double kBarAxisWidening = 1.1;

// Either a bright or a dark colour, both of which stand out on white.
QColor randomColor()
{
    QRandomGenerator& random = *QRandomGenerator::global();
    const int hue = random.bounded(360);
    if (random.bounded(2) != 0)
        return QColor::fromHsl(hue, random.bounded(180, 256), random.bounded(120, 180));
    return QColor::fromHsl(hue, random.bounded(150, 231), random.bounded(30, 100));
}

// Graphs and bar sets have the same operations, but not in a common base class.
template <typename Operation>
void onData(QCPAbstractPlottable* plottable, Operation operation)
{
    if (auto* graph = qobject_cast<QCPGraph*>(plottable))
        operation(*graph);
    else
        operation(*static_cast<QCPBars*>(plottable));
}

template <typename Plottable>
void keepNewest(Plottable& plottable)
{
    // A curve's keys grow strictly, so this keeps exactly the newest points.
    auto& data = *plottable.data();
    if (data.size() > kCurveHistory)
        data.removeBefore((data.constEnd() - kCurveHistory)->sortKey());
}

} // namespace

PlotArea::PlotArea(QWidget* parent)
    : QWidget(parent), m_plotLayout(new QVBoxLayout(this)), m_plotMenu(new QMenu(this)),
      m_deleteAction(m_plotMenu->addAction(QString(), this, &PlotArea::deleteSelectedGraphs))
{
    m_plotLayout->setContentsMargins({});
    m_plotLayout->setSpacing(0);
    retranslate();
    addPlot(std::nullopt);
}

int PlotArea::pointCount() const
{
    int total = 0;
    for (const auto& [number, curve] : m_curves)
        total += curve.plottable->interface1D()->dataCount();
    return total;
}

int PlotArea::addSignal(quint32 messageId, const QString& name, SignalRange range)
{
    Curve& curve = m_curves[m_nextCurve] = {messageId, name, range, randomColor()};
    SignalPlot* plot = m_plots.first();
    if (m_layoutMode == LayoutMode::List) {
        if (plot->plottableCount() == 0)
            removePlot(plot);
        plot = addPlot(range);
        makePlottable(curve, *plot, kRebuiltBarAlpha);
    } else {
        makePlottable(curve, *plot, kOpaque);
        if (m_kind == Kind::Columnar) {
            plot->xAxis->rescale();
            plot->xAxis->scaleRange(kBarAxisWidening);
        }
    }
    plot->setValueRange(rangeOfAllSignals());
    applySmoothing();
    plot->replot();
    return m_nextCurve++;
}

void PlotArea::realtimeDataSlot(const std::vector<CurveValue>& values)
{
    struct Points {
        QVector<double> keys;
        QVector<double> values;
    };
    std::map<int, Points> added;
    for (const CurveValue& value : values) {
        Curve& curve = m_curves.at(value.curve);
        curve.x += value.delta / CurveValue::kMicrosecondsPerSecond;
        Points& points = added[value.curve];
        points.keys.append(curve.x);
        points.values.append(value.value);
    }

    double newest = 0;
    for (const auto& [number, curve] : m_curves) {
        const Points& points = added[number];
        onData(curve.plottable, [&](auto& plottable) {
            plottable.addData(points.keys, points.values, true);
            keepNewest(plottable);
        });
        newest = std::max(newest, curve.x);
    }
    for (SignalPlot* plot : std::as_const(m_plots))
        plot->scrollTo(newest);
}

void PlotArea::clearPoints()
{
    if (m_plots.first()->resetTracer())
        m_selectedGraphs.clear();
    for (auto& [number, curve] : m_curves) {
        onData(curve.plottable, [](auto& plottable) { plottable.data()->clear(); });
        curve.x = 0;
    }
    for (SignalPlot* plot : std::as_const(m_plots))
        plot->rewind();
}

void PlotArea::setKind(Kind kind)
{
    m_kind = kind;
    rebuildPlots();
    applySmoothing();
}

void PlotArea::setLayoutMode(LayoutMode mode)
{
    m_layoutMode = mode;
    rebuildPlots();
}

void PlotArea::retranslate()
{
    m_deleteAction->setText(tr("Delete selected items"));
}

SignalPlot* PlotArea::addPlot(std::optional<SignalRange> range)
{
    auto* plot = new SignalPlot(range);
    connect(plot, &QWidget::customContextMenuRequested, this, [this, plot](QPoint pos) { showContextMenu(plot, pos); });
    connect(plot, &QCustomPlot::mouseMove, this, &PlotArea::mouseMove1);
    connect(plot, &QCustomPlot::selectionChangedByUser, this, [this, plot] { onSelectionChanged(plot); });
    m_plots.append(plot);
    m_plotLayout->addWidget(plot);
    return plot;
}

void PlotArea::removePlot(SignalPlot* plot)
{
    m_selectedGraphs.clear();
    m_plots.removeOne(plot);
    delete plot;
}

void PlotArea::removeAllPlots()
{
    while (!m_plots.isEmpty()) {
        const SignalRange shown = m_plots.first()->valueRange();
        m_savedRange = shown.united(m_savedRange.value_or(shown));
        removePlot(m_plots.first());
    }
}

void PlotArea::makePlottable(Curve& curve, SignalPlot& plot, int barAlpha)
{
    const PlotStyle style{curve.colour, curve.name};
    if (m_kind == Kind::Columnar)
        curve.plottable = plot.makeBars(style, barAlpha);
    else
        curve.plottable = plot.makeGraph(style, m_kind == Kind::Spike);
    curve.x = 0;
}

void PlotArea::rebuildPlots()
{
    if (m_layoutMode == LayoutMode::List && m_curves.empty()) {
        m_layoutMode = LayoutMode::Merge;
        return;
    }

    removeAllPlots();
    if (m_layoutMode == LayoutMode::Merge)
        addPlot(std::exchange(m_savedRange, std::nullopt));
    for (auto& [number, curve] : m_curves) {
        SignalPlot* plot = m_layoutMode == LayoutMode::Merge ? m_plots.first() : addPlot(curve.range);
        makePlottable(curve, *plot, kRebuiltBarAlpha);
    }
}

void PlotArea::applySmoothing()
{
    for (const auto& [number, curve] : m_curves) {
        if (auto* graph = dynamic_cast<SmoothGraph*>(curve.plottable))
            graph->setSmooth(m_kind == Kind::Curved);
    }
}

SignalRange PlotArea::rangeOfAllSignals() const
{
    SignalRange range = m_curves.begin()->second.range;
    for (const auto& [number, curve] : m_curves)
        range = range.united(curve.range);
    return range;
}

void PlotArea::onSelectionChanged(SignalPlot* plot)
{
    m_selectedGraphs.clear();
    for (QCPAbstractPlottable* plottable : plot->selectedInLegend() + plot->selectedPlottables()) {
        auto* graph = qobject_cast<QCPGraph*>(plottable);
        if (graph && !m_selectedGraphs.contains(graph))
            m_selectedGraphs.append(graph);
    }
    if (!m_selectedGraphs.isEmpty())
        m_plots.first()->setupTracer();
}

void PlotArea::showContextMenu(SignalPlot* plot, QPoint pos)
{
    m_menuPlot = plot;
    if (!plot->selectedGraphs().isEmpty() || !plot->selectedInLegend().isEmpty())
        m_plotMenu->popup(plot->mapToGlobal(pos));
}

void PlotArea::deleteSelectedGraphs()
{
    if (!m_menuPlot)
        return;
    const QList<QCPAbstractPlottable*> selected = m_menuPlot->selectedInLegend();
    for (QCPAbstractPlottable* plottable : selected) {
        const auto isSelected = [plottable](const auto& entry) { return entry.second.plottable == plottable; };
        const int number = std::ranges::find_if(m_curves, isSelected)->first;
        m_curves.erase(number);
        Q_EMIT curveRemoved(number);
        m_selectedGraphs.removeAll(qobject_cast<QCPGraph*>(plottable));
        m_menuPlot->releaseTracer(plottable);
        m_menuPlot->removePlottable(plottable);
    }

    if (!selected.isEmpty() && m_layoutMode == LayoutMode::List) {
        if (m_plots.size() > 1) {
            removePlot(m_menuPlot);
            return;
        }
        m_layoutMode = LayoutMode::Merge;
    }
    m_menuPlot->deselectAll();
    m_menuPlot->replot();
}

void PlotArea::mouseMove1(QMouseEvent* event)
{
    if (m_layoutMode == LayoutMode::Merge && !m_selectedGraphs.isEmpty())
        m_plots.first()->trace(m_selectedGraphs.first(), event->pos().x());
}
