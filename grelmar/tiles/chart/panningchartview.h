#pragma once

#include <QChartView>

namespace QtCharts {
class QValueAxis;
}

/// A chart view whose value axes follow a drag with the left button and can be zoomed around a point.
class PanningChartView : public QtCharts::QChartView
{
    Q_OBJECT

public:
    explicit PanningChartView(QtCharts::QChart* chart, QWidget* parent = nullptr);

    /// Null when the chart has no such axis, or one of another kind.
    QtCharts::QValueAxis* valueAxis(Qt::Orientation orientation) const;
    /// Scales the ranges by `factor` around a point of the viewport; beside one axis, only that axis.
    void zoomAround(QPoint pos, double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_panning = false;
    QPoint m_lastPos;
};
