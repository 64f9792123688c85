#pragma once

#include <QPainterPath>
#include <QVector>

/// The Bézier spline through the points, continuous in its first and second derivatives.
/// A point that is not finite leaves a gap.
QPainterPath smoothPath(const QVector<QPointF>& points);
