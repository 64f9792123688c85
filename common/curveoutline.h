#pragma once

#include <QPointF>
#include <QVector>

#include <algorithm>
#include <ranges>

/// Thins out a curve for drawing. Neighbouring samples of one column are stood for by their lowest and their highest,
/// in their own order, so that no peak is lost. Columns should be fixed in time rather than in x, or the picture
/// flickers as it scrolls.
template <std::ranges::random_access_range Samples, typename ColumnOf, typename PointOf>
QVector<QPointF> curveOutline(const Samples& samples, ColumnOf columnOf, PointOf pointOf)
{
    using Sample = std::ranges::range_value_t<Samples>;
    QVector<QPointF> points;
    for (auto begin = samples.begin(); begin != samples.end();) {
        const auto column = columnOf(*begin);
        const auto next =
            std::find_if(begin + 1, samples.end(), [&](const Sample& sample) { return columnOf(sample) != column; });
        const auto [lowest, highest] = std::ranges::minmax_element(begin, next, {}, &Sample::value);
        points.append(pointOf(*std::min(lowest, highest)));
        if (lowest != highest)
            points.append(pointOf(*std::max(lowest, highest)));
        begin = next;
    }
    return points;
}
