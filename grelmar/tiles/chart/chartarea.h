#pragma once

#include "grelmar/tiles/chart/barrow.h"
#include "grelmar/tiles/chart/curvewindow.h"
#include "grelmar/tiles/curve/layoutmode.h"
#include "grelmar/tiles/signalrange.h"

#include <QWidget>

#include <map>
#include <vector>

class PanningChartView;
class QVBoxLayout;
struct CurveValue;
namespace QtCharts {
class QChart;
class QLineSeries;
} // namespace QtCharts

/// The charts of the chart tile, with one series or bar set for each curve.
class ChartArea : public QWidget
{
    Q_OBJECT

public:
    /// Project files store the numbers.
    enum class DisplayMode { Spline = 1, Bars = 2, Lines = 3 };

    explicit ChartArea(QWidget* parent);

    DisplayMode displayMode() const { return m_displayMode; }
    LayoutMode layoutMode() const { return m_layoutMode; }
    QColor colourOf(int slot) const;

    /// Gives a tile without curves its first, empty chart.
    void initChart();
    void addCurve(int slot, const QString& name, SignalRange range);
    void removeCurve(int slot);
    void drawValues(const std::vector<CurveValue>& values);

    /// Every curve starts empty.
    void setDisplayMode(DisplayMode mode);
    /// Line curves keep their points, bar curves start empty.
    void setLayoutMode(LayoutMode mode);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Curve {
        QString name;
        SignalRange range;
        CurveWindow points;
        BarRow bars;
        /// One of the two, owned by the chart.
        QtCharts::QLineSeries* series = nullptr;
        QtCharts::QBarSet* barSet = nullptr;
        PanningChartView* ownView = nullptr; ///< in List
    };

    bool showsBars() const { return m_displayMode == DisplayMode::Bars; }
    PanningChartView* viewOf(const Curve& curve) const { return curve.ownView ? curve.ownView : m_sharedView; }
    QStringList categories(int barCount) const;

    void showPoints(const Curve& curve);
    void onTimeAxisChanged(const QtCharts::QChart* chart);

    void buildChart();
    void rebuildLayout();
    void buildMergedChart();
    void mergeCharts();
    void splitLineChart();
    void addToMergedChart(Curve& curve);
    void addOwnChart(Curve& curve, int barCount, SignalRange barValues);
    void makeSeries(Curve& curve, QtCharts::QChart* chart, int barCount);
    PanningChartView* addView(QtCharts::QChart* chart);
    void showPlaceholderChart();
    void removeCharts();

    QVBoxLayout* m_chartLayout;
    std::map<int, Curve> m_curves; ///< by slot
    DisplayMode m_displayMode = DisplayMode::Spline;
    LayoutMode m_layoutMode = LayoutMode::Merge;
    SignalRange m_commonRange; ///< of the curve added last
    QStringList m_categories;

    /// The merged chart, or the empty one of a tile without curves.
    PanningChartView* m_sharedView = nullptr;
    /// Whether that chart was built for curves of the present display mode.
    bool m_sharedViewTakesCurves = false;
};
