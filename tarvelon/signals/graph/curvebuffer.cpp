#include "tarvelon/signals/graph/curvebuffer.h"

#include <cmath>

namespace {

constexpr std::int64_t microsecondsPerSecond = 1000000;
// Stamps beyond a day's microseconds are taken for nanoseconds.
constexpr std::uint64_t lastMicrosecondStamp = 24 * 60 * 60 * microsecondsPerSecond;
// More than a bus delivers in the longest window; reached only when the adapter's clock stands still.
constexpr std::size_t maxPoints = 500000;

// In microseconds; nothing when the clock went back.
std::optional<std::uint64_t> timeStep(std::uint64_t last, std::uint64_t stamp)
{
    if (last == 0)
        return 0;
    if (stamp < last)
        return std::nullopt;
    return stamp > lastMicrosecondStamp ? (stamp - last) / 1000 : stamp - last;
}

} // namespace

bool CurveBuffer::add(const SignalSample& sample, int windowSeconds)
{
    const bool repeated = m_lastStamp != 0 && sample.timeStamp == m_lastStamp;
    if (repeated || sample.channel != m_channel.value_or(sample.channel) || !std::isfinite(sample.value))
        return false;
    m_channel = sample.channel;

    const std::int64_t window = windowSeconds * microsecondsPerSecond;
    const std::optional<std::uint64_t> step = timeStep(std::exchange(m_lastStamp, sample.timeStamp), sample.timeStamp);
    if (!step || *step > std::uint64_t(window))
        m_points.clear();
    const std::int64_t time = m_points.empty() ? 0 : m_points.back().microseconds + std::int64_t(*step);
    m_points.push_back({time, sample.value});
    while (time - m_points.front().microseconds > window || m_points.size() > maxPoints)
        m_points.pop_front();
    return true;
}

QVector<QPointF> CurveBuffer::points() const
{
    QVector<QPointF> result;
    result.reserve(int(m_points.size()));
    for (const Point& point : m_points)
        result.append(
            {double(point.microseconds - m_points.front().microseconds) / microsecondsPerSecond, point.value});
    return result;
}

QVector<QPointF> thinnedOut(const QVector<QPointF>& points, int limit)
{
    if (points.size() <= limit)
        return points;
    const std::ptrdiff_t runLength = 2 * points.size() / limit + 1;
    const auto last = points.end() - 1;
    QVector<QPointF> result{points.first()};
    for (auto run = points.begin() + 1; run != last;) {
        const auto runEnd = run + std::min(runLength, last - run);
        const auto [lowest, highest] = std::ranges::minmax_element(run, runEnd, {}, &QPointF::y);
        result << *std::min(lowest, highest);
        if (lowest != highest)
            result << *std::max(lowest, highest);
        run = runEnd;
    }
    return result << *last;
}
