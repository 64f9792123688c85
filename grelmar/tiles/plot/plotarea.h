#pragma once

#include "grelmar/tiles/curve/layoutmode.h"
#include "grelmar/tiles/signalrange.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QCPAbstractPlottable;
class QCPGraph;
class QMenu;
class QVBoxLayout;
class SignalPlot;
struct CurveValue;

/// The plots of the plot tile, with one line graph or bar set for each signal, which keeps its newest points.
class PlotArea : public QWidget
{
    Q_OBJECT

public:
    /// In the order of the tile's choice box.
    enum class Kind { Curved, Columnar, BrokenLine, Spike };

    struct Curve {
        quint32 messageId = 0; ///< DbcMessage::frameId()
        QString name;
        SignalRange range;
        QColor colour;
        QCPAbstractPlottable* plottable = nullptr;
        double x = 0; ///< seconds, of the newest point
    };

    explicit PlotArea(QWidget* parent);

    /// By curve number, which is the order of adding.
    const std::map<int, Curve>& curves() const { return m_curves; }
    int pointCount() const;
    LayoutMode layoutMode() const { return m_layoutMode; }

    /// Returns the new curve's number.
    int addSignal(quint32 messageId, const QString& name, SignalRange range);
    void realtimeDataSlot(const std::vector<CurveValue>& values);
    void clearPoints();

    /// Both rebuild the plots, which discards the points. Without curves the layout falls back to Merge.
    void setKind(Kind kind);
    void setLayoutMode(LayoutMode mode);
    /// Sets the layout for the curves to come, before there are any.
    void presetLayoutMode(LayoutMode mode) { m_layoutMode = mode; }

    void retranslate();

Q_SIGNALS:
    void curveRemoved(int curve);

private:
    SignalPlot* addPlot(std::optional<SignalRange> range);
    void removePlot(SignalPlot* plot);
    void removeAllPlots();
    void makePlottable(Curve& curve, SignalPlot& plot, int barAlpha);
    void rebuildPlots();
    void applySmoothing();
    SignalRange rangeOfAllSignals() const;

    void onSelectionChanged(SignalPlot* plot);
    void showContextMenu(SignalPlot* plot, QPoint pos);
    void deleteSelectedGraphs();
    void mouseMove1(QMouseEvent* event);

    QVBoxLayout* m_plotLayout;
    QList<SignalPlot*> m_plots;
    std::map<int, Curve> m_curves;
    int m_nextCurve = 0;
    Kind m_kind = Kind::Curved;
    LayoutMode m_layoutMode = LayoutMode::Merge;
    /// Covers the value axes of the plots removed since the last merged plot was made.
    std::optional<SignalRange> m_savedRange;

    QList<QCPGraph*> m_selectedGraphs;
    QMenu* m_plotMenu;
    QAction* m_deleteAction;
    QPointer<SignalPlot> m_menuPlot;
};
