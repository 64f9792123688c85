#include "grelmar/tiles/chart/barrow.h"
#include "grelmar/tiles/chart/curvewindow.h"
#include "grelmar/tiles/curve/curvehistory.h"
#include "grelmar/tiles/plot/plottables.h"
#include "grelmar/tiles/plot/smoothpath.h"

#include <QBarSet>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kSecond = 1000000;
using Points = QVector<QPointF>;

TEST(CurveWindow, GrowsToTheWindowsEndAndThenDropsTheOldestValues)
{
    for (const bool mayReachEnd : {false, true}) {
        CurveWindow window(mayReachEnd);
        for (int i = 0; i < 1000; ++i)
            window.drawCurveValue(i == 0 ? 0 : kSecond / 10, static_cast<float>(i));
        const Points points = window.points();
        EXPECT_EQ(points.first(), QPointF(0, mayReachEnd ? 799 : 800));
        EXPECT_EQ(points.last(), QPointF(mayReachEnd ? 20 : 19.9, 999));
    }
}

TEST(CurveWindow, CopesWithLongAndUnevenGaps)
{
    const struct {
        const char* what;
        std::vector<int> gapSeconds;
        Points expected;
    } cases[] = {
        {"a gap longer than the window is not drawn", {0, 25, 1}, {{0, 0}, {1, 2}}},
        {"the rest moves left by the dropped distance", {0, 8, 4, 6, 4}, {{0, 1}, {4, 2}, {10, 3}, {14, 4}}},
        {"only the first point would stay", {0, 15, 10, 2}, {{2, 3}}},
        {"a second beyond the end starts afresh", {0, 1, 1, 16, 10, 1}, {{0, 5}}},
    };
    for (const auto& c : cases) {
        CurveWindow window(true);
        float value = 0;
        for (const int gap : c.gapSeconds)
            window.drawCurveValue(gap * kSecond, value++);
        EXPECT_EQ(window.points(), c.expected) << c.what;
    }
}

TEST(CurveWindow, AFastSignalKeepsItsNewestPointsOnlyAndScrolls)
{
    constexpr int kSurplus = 500;
    constexpr qint64 kStep = 10;
    CurveWindow window(true);
    for (int i = 0; i < kCurveHistory + kSurplus; ++i)
        window.drawCurveValue(i == 0 ? 0 : kStep, static_cast<float>(i));
    const Points points = window.points();
    ASSERT_EQ(points.size(), kCurveHistory);
    EXPECT_EQ(points.first(), QPointF(0, kSurplus));
    EXPECT_EQ(points.last(), QPointF(double((kCurveHistory - 1) * kStep) / kSecond, kCurveHistory + kSurplus - 1));
}

TEST(CurveWindow, OutlineKeepsEveryPeakAndGivesFullDetailWhenZoomed)
{
    CurveWindow window(true);
    for (int i = 0; i < 20000; ++i)
        window.drawCurveValue(i == 0 ? 0 : 1000, i == 7001 ? 99.F : i == 7002 ? -99.F : static_cast<float>(i % 7));

    const Points whole = window.outline(0, 20, 100);
    EXPECT_LE(whole.size(), 200);
    EXPECT_TRUE(std::ranges::is_sorted(whole, {}, &QPointF::x));
    EXPECT_TRUE(whole.contains({7.001, 99}) && whole.contains({7.002, -99}));
    EXPECT_EQ(window.outline(6.9995, 7.0505, 100), window.points().mid(6999, 53));
    EXPECT_EQ(window.outline(-9, -5, 100).size(), 1);
    EXPECT_EQ(window.outline(30, 40, 100).size(), 1);
}

TEST(BarRow, FillsThenOverwritesTheLastBarThenScrolls)
{
    BarRow row(3);
    QtCharts::QBarSet set("");
    const auto after = [&](std::initializer_list<float> values) {
        for (const float value : values)
            row.drawBarValue(value == 1 ? 0 : 5 * kSecond, value);
        row.writeTo(set);
        QList<qreal> shown;
        for (int i = 0; i < set.count(); ++i)
            shown.append(set.at(i));
        return shown;
    };
    EXPECT_EQ(after({1, 2}), (QList<qreal>{1, 2, 0}));
    EXPECT_EQ(after({3, 4, 5}), (QList<qreal>{1, 2, 5}));
    EXPECT_EQ(after({6}), (QList<qreal>{2, 5, 6}));
    EXPECT_EQ(after({7, 8, 9, 10}), (QList<qreal>{8, 9, 10}));
}

TEST(SmoothPath, TwoPointsGiveAStraightLineAndGapsSplitTheCurve)
{
    const QPainterPath path = smoothPath({{0, 0}, {3, 6}, {4, qQNaN()}, {5, 5}, {6, qInf()}, {7, 1}, {10, 1}});
    Points elements;
    for (int i = 0; i < path.elementCount(); ++i)
        elements.append(path.elementAt(i));
    ASSERT_EQ(elements, (Points{{0, 0}, {1, 2}, {2, 4}, {3, 6}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}));
    EXPECT_TRUE(path.elementAt(4).isMoveTo());
}

TEST(SmoothPath, PassesThroughEveryPointWithContinuousDerivatives)
{
    const Points points{{0, 0}, {10, 40}, {25, -5}, {30, 12}, {55, 3}, {60, 90}};
    const QPainterPath path = smoothPath(points);
    const auto at = [&](int i) { return QPointF(path.elementAt(i)); };
    const auto bend = [&](int i) { return at(i - 1) - 2 * at(i) + at(i + 1); };
    ASSERT_EQ(path.elementCount(), 3 * points.size() - 2);
    for (int i = 1; i < points.size() - 1; ++i) {
        EXPECT_EQ(at(3 * i), points[i]);
        EXPECT_LT(bend(3 * i).manhattanLength(), 1e-9);
        EXPECT_LT((bend(3 * i - 1) - bend(3 * i + 1)).manhattanLength(), 1e-9);
    }
    EXPECT_LT(bend(1).manhattanLength() + bend(path.elementCount() - 2).manhattanLength(), 1e-9);
}

template <typename Plottable>
QImage picture(int pointCount, const std::function<void(Plottable&)>& style)
{
    QCustomPlot plot;
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.xAxis->setRange(1, 6);
    plot.yAxis->setRange(-1, 1);
    auto* plottable = new Plottable(plot.xAxis, plot.yAxis);
    for (int i = 0; i < pointCount; ++i)
        plottable->addData(5.0 * i / pointCount, 1.2 * std::sin(14.0 * i / pointCount));
    style(*plottable);
    return plot.toPixmap(400, 200).toImage();
}

TEST(SmoothGraph, SmoothsOnlyThePlainLine)
{
    const auto draw = [](bool smooth, QCPGraph::LineStyle lineStyle) {
        return picture<SmoothGraph>(8, [&](SmoothGraph& graph) {
            graph.setSmooth(smooth);
            graph.setLineStyle(lineStyle);
        });
    };
    EXPECT_TRUE(draw(false, QCPGraph::lsLine) == picture<QCPGraph>(8, [](QCPGraph&) {}));
    EXPECT_FALSE(draw(true, QCPGraph::lsLine) == draw(false, QCPGraph::lsLine));
    EXPECT_FALSE(draw(true, QCPGraph::lsLine) == draw(false, QCPGraph::lsNone));
    EXPECT_TRUE(draw(true, QCPGraph::lsImpulse) == draw(false, QCPGraph::lsImpulse));
}

TEST(SmoothGraph, FillsTheSameAreaAsAPlainGraph)
{
    const auto fill = [](QCPGraph& graph) { graph.setBrush(QColor(255, 0, 0, 150)); };
    EXPECT_TRUE(picture<SmoothGraph>(300, fill) == picture<QCPGraph>(300, fill));
}

TEST(DenseBars, LookLikeBarsDrawnOneByOne)
{
    const auto style = [](QCPBars& bars) {
        bars.setPen(Qt::NoPen);
        bars.setBrush(Qt::red);
    };
    const QImage quick = picture<DenseBars>(3000, style);
    const QImage exact = picture<QCPBars>(3000, style);
    int red = 0;
    int differing = 0;
    for (int y = 0; y < exact.height(); ++y) {
        for (int x = 0; x < exact.width(); ++x) {
            red += exact.pixelColor(x, y) == Qt::red;
            differing += exact.pixel(x, y) != quick.pixel(x, y);
        }
    }
    EXPECT_LT(differing, red / 25);
}

} // namespace
