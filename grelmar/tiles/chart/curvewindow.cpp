#include "grelmar/tiles/chart/curvewindow.h"

#include <algorithm>

namespace {
constexpr qint64 kSecond = 1'000'000;
constexpr qint64 kWindow = CurveWindow::kWindowSeconds * kSecond;
} // namespace

CurveWindow::CurveWindow(bool mayReachEnd) : m_lastX(mayReachEnd ? kWindow : kWindow - 1) {}

void CurveWindow::append(qint64 delta, float value)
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
        points.append({static_cast<double>(xOf(sample)) / kSecond, sample.value});
    return points;
}
