#include "grelmar/tiles/chart/barrow.h"

#include <QBarSet>
#include <QVector>

#include <algorithm>
#include <utility>

namespace {
constexpr qint64 kScrollAfterMicroseconds = 20'000'000;
}

BarRow::BarRow(int barCount) : m_bars(QVector<qreal>(barCount).toList()), m_timeUntilScroll(kScrollAfterMicroseconds) {}

void BarRow::drawBarValue(qint64 delta, float value)
{
    if (m_timeUntilScroll >= 0)
        m_timeUntilScroll -= delta;
    if (m_timeUntilScroll < 0) {
        m_bars.removeFirst();
        m_bars.append(0);
        m_filled = std::max(0, m_filled - 1);
        ++m_scrolledSinceWrite;
    }
    m_filled = std::min(m_filled + 1, m_bars.size());
    m_bars[m_filled - 1] = value;
}

void BarRow::writeTo(QtCharts::QBarSet& set)
{
    if (m_scrolledSinceWrite > 0)
        set.remove(0, std::exchange(m_scrolledSinceWrite, 0));
    if (set.count() < m_bars.size())
        set.append(m_bars.mid(set.count()));
    for (int i = 0; i < m_bars.size(); ++i) {
        if (set.at(i) != m_bars[i])
            set.replace(i, m_bars[i]);
    }
}
