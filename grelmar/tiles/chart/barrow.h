#pragma once

#include <QList>

namespace QtCharts {
class QBarSet;
}

/// The bars of a bar curve. Values fill them from the left, the last bar taking all that come when the row is full;
/// after 20 s every value moves the row on by one bar.
class BarRow
{
public:
    explicit BarRow(int barCount = 0);

    /// `delta` is in microseconds.
    void drawBarValue(qint64 delta, float value);
    const QList<qreal>& bars() const { return m_bars; }
    /// Brings a set, empty or last written by this row, up to date with few changes: each makes the chart lay out.
    void writeTo(QtCharts::QBarSet& set);

private:
    QList<qreal> m_bars;
    int m_filled = 0;
    int m_scrolledSinceWrite = 0;
    qint64 m_timeUntilScroll;
};
