#include "grelmar/tiles/chart/curvewindow.h"

#include "common/curveoutline.h"
#include "grelmar/tiles/curve/curvehistory.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 kSecond = 1'000'000;
constexpr qint64 kWindow = CurveWindow::kWindowSeconds * kSecond;
} // namespace

CurveWindow::CurveWindow(bool mayReachEnd) : m_lastX(mayReachEnd ? kWindow : kWindow - 1) {}

void CurveWindow::drawCurveValue(qint64 delta, float value)
{
    if (delta > kWindow)
        return;
    // Uneven gaps can push the curve past the window's end; a second beyond it, it starts afresh.
    if (!m_samples.empty() && xOf(m_samples.back()) >= kWindow + kSecond) {
        m_samples.clear();
        delta = 0;
    }

    if (m_samples.empty()) {
        m_origin = 0;
        m_samples.push_back({delta, value});
    } else if (makeRoom(delta)) {
        m_samples.push_back({m_samples.back().time + delta, value});
    }
    // A signal faster than the window can hold scrolls as if the window were full.
    if (std::ssize(m_samples) > kCurveHistory) {
        m_origin += m_samples[1].time - m_samples.front().time;
        m_samples.pop_front();
    }
}

// Drops as many of the oldest values as there are points that `delta` would carry beyond the window.
// False when that empties the curve.
bool CurveWindow::makeRoom(qint64 delta)
{
    const auto fits = [&](const Sample& sample) { return xOf(sample) + delta <= m_lastX; };
    const auto surplus = std::find_if(m_samples.rbegin(), m_samples.rend(), fits) - m_samples.rbegin();
    if (surplus == 0)
        return true;
    if (std::ssize(m_samples) - surplus <= 1) {
        m_samples.clear();
        return false;
    }
    m_origin += m_samples[surplus].time - m_samples.front().time;
    m_samples.erase(m_samples.begin(), m_samples.begin() + surplus);
    return true;
}

QVector<QPointF> CurveWindow::points() const
{
    QVector<QPointF> points;
    points.reserve(static_cast<int>(m_samples.size()));
    for (const Sample& sample : m_samples)
        points.append(pointOf(sample));
    return points;
}

QVector<QPointF> CurveWindow::outline(double from, double to, int columns) const
{
    if (std::ssize(m_samples) <= 2 * columns)
        return points();

    // With one neighbour on either side, so that the line runs out of the picture.
    const auto seconds = [this](const Sample& sample) { return pointOf(sample).x(); };
    auto begin = std::ranges::lower_bound(m_samples, from, {}, seconds);
    auto end = std::ranges::upper_bound(m_samples, to, {}, seconds);
    begin -= begin != m_samples.begin() ? 1 : 0;
    end += end != m_samples.end() ? 1 : 0;

    const double columnTime = (to - from) * kSecond / columns;
    const auto columnOf = [=](const Sample& sample) { return std::floor(sample.time / columnTime); };
    return curveOutline(std::ranges::subrange(begin, end), columnOf,
                        [this](const Sample& sample) { return pointOf(sample); });
}

QPointF CurveWindow::pointOf(const Sample& sample) const
{
    return {static_cast<double>(xOf(sample)) / kSecond, sample.value};
}
