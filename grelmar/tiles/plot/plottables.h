#pragma once

#include "grelmar/tiles/plot/qcp.h"

/// A line graph that can draw a smooth curve through its points.
class SmoothGraph : public QCPGraph
{
public:
    using QCPGraph::QCPGraph;

    bool isSmooth() const { return m_smooth; }
    void setSmooth(bool smooth) { m_smooth = smooth; }

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
    void drawFill(QCPPainter* painter, QVector<QPointF>* lines) const override;

private:
    bool m_smooth = false;
};

/// A bar set that stays quick to draw for a fast signal, whose thousands of bars cover one another:
/// it then fills their common outline, one pixel column at a time.
class DenseBars : public QCPBars
{
public:
    using QCPBars::QCPBars;

protected:
    void draw(QCPPainter* painter) override;
};
