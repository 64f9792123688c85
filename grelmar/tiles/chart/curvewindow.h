#pragma once

#include <QPointF>
#include <QVector>

#include <deque>

/// The points of a line curve within a sliding time window, at most kCurveHistory of them. The curve grows from
/// x = 0 to the window's end; from then on the oldest values make room and the rest move left.
class CurveWindow
{
public:
    static constexpr int kWindowSeconds = 20;

    /// `mayReachEnd`: whether a point may lie exactly on the window's end.
    explicit CurveWindow(bool mayReachEnd);

    /// `delta` is in microseconds. A value after a gap longer than the window is not drawn.
    void drawCurveValue(qint64 delta, float value);
    void clear() { m_samples.clear(); }
    /// x in seconds.
    QVector<QPointF> points() const;
    /// What is worth drawing between two x values. A short curve is given whole. Of a long one, each of
    /// `columns` equal stretches gives its lowest and its highest point, so that no peak is lost.
    QVector<QPointF> outline(double from, double to, int columns) const;

private:
    struct Sample {
        qint64 time;
        float value;
    };

    qint64 xOf(const Sample& sample) const { return sample.time - m_origin; }
    QPointF pointOf(const Sample& sample) const;
    bool makeRoom(qint64 delta);

    qint64 m_lastX;
    std::deque<Sample> m_samples;
    qint64 m_origin = 0; ///< the time at x = 0, so that moving left touches no sample
};
