#pragma once

#include "grelmar/tiles/plot/plottables.h"
#include "grelmar/tiles/signalrange.h"

#include <optional>

/// What a signal keeps when its plottable is made anew.
struct PlotStyle {
    QColor colour;
    QString name;
};

/// One plot of the plot tile: values against time, with a legend and a crosshair.
class SignalPlot : public QCustomPlot
{
    Q_OBJECT

public:
    /// The value axis of a signal without a usable range.
    static constexpr SignalRange kFallbackRange{-50, 50};

    /// Without a range the value axis keeps the library's default.
    explicit SignalPlot(std::optional<SignalRange> range);

    SmoothGraph* makeGraph(const PlotStyle& style, bool filled);
    QCPBars* makeBars(const PlotStyle& style, int alpha);

    /// Ignores a range that the axis cannot show.
    void setValueRange(SignalRange range);
    SignalRange valueRange() const;
    /// Both keep the width that the user has zoomed to.
    void scrollTo(double newestSeconds);
    void rewind();

    QList<QCPAbstractPlottable*> selectedInLegend() const;

    /// Makes the crosshair and its text anew.
    void setupTracer();
    /// Puts the crosshair on the graph's point nearest to a horizontal pixel position.
    void trace(QCPGraph* graph, int pixelX);
    void releaseTracer(const QCPAbstractPlottable* graph);
    /// Returns the crosshair to zero; false when it stood there already.
    bool resetTracer();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void stylePlot();
    void setupPlot();

    double m_xSpan = 0; ///< seconds
    QCPItemTracer* m_tracer = nullptr;
    QCPItemText* m_tracerText = nullptr;
};
