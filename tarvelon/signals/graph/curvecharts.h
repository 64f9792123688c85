#pragma once

#include <QPointF>
#include <QVector>

#include <map>
#include <vector>

class CurveView;
class QObject;
class QWidget;
namespace QtCharts {
class QSplineSeries;
}

struct ValueRange {
    double minimum = 0;
    double maximum = 0;
};

/// The curves of the graph window, all in one chart or in one chart each.
class CurveCharts
{
public:
    /// In the order of the mode box.
    enum class Layout { Merge, List };

    /// Stacks the chart views in `area`, which owns them. `eventFilter` is installed on each.
    CurveCharts(QWidget* area, QObject* eventFilter);

    bool isEmpty() const { return m_curves.empty(); }
    void add(int slot, const QString& name, ValueRange range);
    void remove(int slot);
    void setPoints(int slot, const QVector<QPointF>& points);

    Layout layout() const { return m_layout; }
    /// Moves the curves, with their points, into new charts.
    void setLayout(Layout layout);

    /// The length of every time axis, in seconds.
    int timeWindow() const { return m_timeWindow; }
    void setTimeWindow(int seconds);
    /// Scales each value axis about the value that its chart has at `anchor`.
    void zoomValues(QPointF anchor, double factor);

private:
    struct Curve {
        ValueRange range;
        QtCharts::QSplineSeries* series;
        CurveView* view;
    };

    CurveView* addView(ValueRange range, int timeTicks);
    std::vector<CurveView*> views() const;
    void mergeCharts();
    void splitCharts();

    QWidget* m_area;
    QObject* m_eventFilter;
    std::map<int, Curve> m_curves;
    Layout m_layout = Layout::Merge;
    int m_timeWindow = 5;
};
