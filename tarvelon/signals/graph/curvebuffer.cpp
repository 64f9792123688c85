#include "tarvelon/signals/graph/curvebuffer.h"

#include "common/curveoutline.h"

#include <cmath>

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1000000;
// More than a bus delivers in the longest window; reached only when the adapter's clock stands still.
constexpr std::size_t kMaxPoints = 500000;

// In microseconds, whatever the size of the stamps; nothing when the clock went back.
std::optional<std::uint64_t> timeStep(std::uint64_t last, std::uint64_t stamp)
{
    if (last == 0)
        return 0;
    if (stamp < last)
        return std::nullopt;
    return stamp - last;
}

} // namespace

bool CurveBuffer::add(const SignalSample& sample, int windowSeconds)
{
    const bool repeated = m_lastStamp != 0 && sample.timeStamp == m_lastStamp;
    if (repeated || sample.channel != m_channel.value_or(sample.channel) || !std::isfinite(sample.value))
        return false;
    m_channel = sample.channel;

    const std::int64_t window = windowSeconds * kMicrosecondsPerSecond;
    const std::optional<std::uint64_t> timeX = timeStep(std::exchange(m_lastStamp, sample.timeStamp), sample.timeStamp);
    if (!timeX || *timeX > std::uint64_t(window))
        m_points.clear();
    const std::int64_t time = m_points.empty() ? 0 : m_points.back().microseconds + std::int64_t(*timeX);
    m_points.push_back({time, sample.value});
    while (time - m_points.front().microseconds > window || m_points.size() > kMaxPoints)
        m_points.pop_front();
    return true;
}

QVector<QPointF> CurveBuffer::points(int windowSeconds, int limit) const
{
    const auto pointOf = [this](const Point& point) {
        return QPointF(double(point.microseconds - m_points.front().microseconds) / kMicrosecondsPerSecond,
                       point.value);
    };
    QVector<QPointF> result;
    if (std::ssize(m_points) <= limit) {
        std::ranges::transform(m_points, std::back_inserter(result), pointOf);
        return result;
    }
    const std::int64_t columnTime = 2 * windowSeconds * kMicrosecondsPerSecond / limit;
    const auto columnOf = [columnTime](const Point& point) { return point.microseconds / columnTime; };
    const std::ranges::subrange inner(m_points.begin() + 1, m_points.end() - 1);
    return result << pointOf(m_points.front()) << curveOutline(inner, columnOf, pointOf) << pointOf(m_points.back());
}
