#include "grelmar/tiles/plot/plottables.h"

#include "grelmar/tiles/plot/smoothpath.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMostBarsDrawnSingly = 200;
constexpr int kSegmentsPerStrip = 32;

// The pixel rows that bars cover in one column.
struct Extent {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void cover(const Extent& other)
    {
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
    }
};

} // namespace

void SmoothGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    if (!m_smooth || lineStyle() != lsLine) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    const QPen pen = painter->pen();
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
        return;

    // Qt strokes a long, wide path hundreds of times slower than a hairline, so width is made of hairlines.
    const double pixel = 1 / painter->device()->devicePixelRatioF();
    const int hairlines = std::max(1, qRound(pen.widthF() / pixel));
    const QPainterPath path = smoothPath(lines);
    applyDefaultAntialiasingHint(painter);
    painter->setPen(QPen(pen.brush(), 0, pen.style()));
    painter->drawPath(path);
    for (int i = 1; i < hairlines; ++i) {
        const double shift = (i % 2 == 1 ? i + 1 : -i) / 2 * pixel;
        painter->drawPath(path.translated(shift, 0));
        painter->drawPath(path.translated(0, shift));
    }
    painter->setPen(pen);
}

// The same area in narrow strips: Qt's time to fill a polygon grows much faster than its number of corners.
void SmoothGraph::drawFill(QCPPainter* painter, QVector<QPointF>* lines) const
{
    if (painter->brush().style() == Qt::NoBrush)
        return;
    for (int first = 0; first + 1 < lines->size(); first += kSegmentsPerStrip) {
        QVector<QPointF> strip = lines->mid(first, kSegmentsPerStrip + 1);
        QCPGraph::drawFill(painter, &strip);
    }
}

void DenseBars::draw(QCPPainter* painter)
{
    QCPBarsDataContainer::const_iterator begin;
    QCPBarsDataContainer::const_iterator end;
    getVisibleDataBounds(begin, end);
    if (end - begin <= kMostBarsDrawnSingly) {
        QCPBars::draw(painter);
        return;
    }

    const QRect area = clipRect();
    const auto columnOf = [&](double key) {
        return static_cast<int>(std::clamp<double>(keyAxis()->coordToPixel(key) - area.left(), 0, area.width()));
    };
    const double base = valueAxis()->coordToPixel(baseValue());
    std::vector<Extent> columns(area.width());
    // Neighbours that cover the same columns are entered together.
    for (auto bar = begin; bar != end;) {
        const int left = columnOf(bar->key - width() / 2);
        const int right = columnOf(bar->key + width() / 2);
        Extent extent{base, base};
        for (; bar != end && columnOf(bar->key - width() / 2) == left && columnOf(bar->key + width() / 2) == right;
             ++bar) {
            const double row = valueAxis()->coordToPixel(bar->value);
            extent.cover({row, row});
        }
        for (int column = left; column <= right && column < area.width(); ++column)
            columns[column].cover(extent);
    }

    const QBrush fill = selected() ? selectionDecorator()->pen().brush() : brush();
    for (int column = 0; column < area.width(); ++column) {
        const double top = std::max<double>(columns[column].top, area.top());
        const double bottom = std::min<double>(columns[column].bottom, area.bottom() + 1);
        if (top < bottom)
            painter->fillRect(QRect(area.left() + column, qRound(top), 1, qRound(bottom) - qRound(top)), fill);
    }
}
