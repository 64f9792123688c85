#pragma once

#include "tarvelon/signals/window/signalselection.h"

#include <QPointF>
#include <QVector>

#include <deque>

/// The newest samples of one curve that fit the time window, placed by the adapter's time stamps.
class CurveBuffer
{
public:
    /// False when the sample was ignored: it repeats the last time stamp, comes from another channel than the first
    /// sample did, or is no finite number.
    bool add(const SignalSample& sample, int windowSeconds);

    /// In seconds from the oldest sample. Of a long curve, only the ends and the outline, which has about `limit`
    /// points.
    QVector<QPointF> points(int windowSeconds, int limit) const;

private:
    struct Point {
        std::int64_t microseconds;
        double value;
    };

    std::deque<Point> m_points;
    std::uint64_t m_lastStamp = 0; // 0: none
    std::optional<std::uint8_t> m_channel;
};
