#include "grelmar/tiles/plot/smoothpath.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

using Run = std::span<const QPointF>;

struct ControlPoints {
    std::vector<QPointF> first;
    std::vector<QPointF> second;
};

// The conditions at the joints form a tridiagonal system: one pass forward, one back.
std::vector<QPointF> firstControlPoints(Run run)
{
    const size_t segments = run.size() - 1;
    if (segments == 1)
        return {(2 * run[0] + run[1]) / 3};

    std::vector<QPointF> points(segments);
    std::vector<double> factors(segments);
    double pivot = 2;
    points[0] = (run[0] + 2 * run[1]) / pivot;
    for (size_t i = 1; i < segments; ++i) {
        const bool isLast = i == segments - 1;
        const QPointF rightSide = isLast ? (8 * run[i] + run[i + 1]) / 2 : 4 * run[i] + 2 * run[i + 1];
        factors[i] = 1 / pivot;
        pivot = (isLast ? 3.5 : 4.0) - factors[i];
        points[i] = (rightSide - points[i - 1]) / pivot;
    }
    for (size_t i = segments - 1; i > 0; --i)
        points[i - 1] -= factors[i] * points[i];
    return points;
}

ControlPoints controlPoints(Run run)
{
    ControlPoints controls{firstControlPoints(run), {}};
    for (size_t i = 1; i < controls.first.size(); ++i)
        controls.second.push_back(2 * run[i] - controls.first[i]);
    controls.second.push_back((run.back() + controls.first.back()) / 2);
    return controls;
}

QPainterPath smoothRun(Run run)
{
    if (run.size() < 2)
        return {};
    const ControlPoints controls = controlPoints(run);
    QPainterPath path(run.front());
    for (size_t i = 0; i < controls.first.size(); ++i)
        path.cubicTo(controls.first[i], controls.second[i], run[i + 1]);
    return path;
}

bool isGap(const QPointF& point)
{
    return !std::isfinite(point.x()) || !std::isfinite(point.y());
}

} // namespace

QPainterPath smoothPath(const QVector<QPointF>& points)
{
    QPainterPath path;
    for (auto begin = points.begin(); begin != points.end();) {
        const auto gap = std::find_if(begin, points.end(), isGap);
        path.addPath(smoothRun({begin, gap}));
        begin = std::find_if_not(gap, points.end(), isGap);
    }
    return path;
}
