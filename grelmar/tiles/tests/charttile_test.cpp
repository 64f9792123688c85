#include "grelmar/tiles/chart/datagraph.h"
#include "grelmar/tiles/chart/graphsignal.h"
#include "grelmar/tiles/chart/panningchartview.h"
#include "grelmar/tiles/tests/tilefixture.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include <cmath>

using namespace QtCharts;
using testkit::child;

namespace {

using Numbers = QList<qreal>;
constexpr int kSpline = 1;
constexpr int kBars = 2;
constexpr int kLines = 3;

QList<PanningChartView*> viewsOf(const QWidget& tile)
{
    return tile.findChildren<PanningChartView*>();
}

SignalRange axisOf(const QWidget& tile, Qt::Orientation orientation, int view = 0)
{
    const QValueAxis* axis = viewsOf(tile).at(view)->valueAxis(orientation);
    return {axis->min(), axis->max()};
}

/// The values that the tile's charts hold for a signal, without the free bars.
Numbers drawn(const QWidget& tile, const QString& name)
{
    Numbers values;
    for (const PanningChartView* view : viewsOf(tile)) {
        for (QAbstractSeries* series : view->chart()->series()) {
            if (const auto* bars = qobject_cast<QBarSeries*>(series)) {
                for (const QBarSet* set : bars->barSets()) {
                    for (int i = 0; set->label() == name && i < set->count() && set->at(i) != 0; ++i)
                        values.append(set->at(i));
                }
            } else if (series->name() == name) {
                for (const QPointF& point : static_cast<QLineSeries*>(series)->pointsVector())
                    values.append(point.y());
            }
        }
    }
    return values;
}

[[nodiscard]] bool comesToShow(const QWidget& tile, const QString& name, const Numbers& values)
{
    return testkit::waitFor([&] { return drawn(tile, name) == values; });
}

Roughdata saved(const DataGraph& tile)
{
    Roughdata element;
    tile.getProperty(0, &element);
    return element;
}

class ChartTile : public TileTest
{
protected:
    DataGraph& restore(int layout, int display, const QStringList& names)
    {
        auto& tile = add<DataGraph>();
        tile.initChart();
        const Roughdata element{{700, 700}, {}, 0, "Graph", 0, layout, display};
        tile.restoreSettings(&element);
        for (const QString& name : names)
            tile.setProperty(name);
        tile.onFileGraph(&element);
        return tile;
    }

    /// Opens the signal panel; its name fields from top to bottom.
    QList<QLineEdit*> panelRows(DataGraph& tile)
    {
        chooseInMenu(tile, "Signal");
        QApplication::processEvents(); // shows a row that is new
        QList<QLineEdit*> rows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<GraphSignal*>(window) && window->isVisible())
                rows = window->findChildren<QLineEdit*>();
        }
        rows.erase(
            std::remove_if(rows.begin(), rows.end(), [](QWidget* row) { return row->parentWidget()->isHidden(); }),
            rows.end());
        return rows;
    }

    void deleteRow(DataGraph& tile, int row)
    {
        testkit::click(child<QPushButton>(*panelRows(tile).at(row)->parentWidget()));
    }
};

class ChartTileModes : public ChartTile, public testing::WithParamInterface<std::tuple<int, int>>
{
};
INSTANTIATE_TEST_SUITE_P(All, ChartTileModes, testing::Combine(testing::Values(0, 1), testing::Range(1, 4)));

TEST_P(ChartTileModes, RestoredTileDrawsAndRefusesASixthSignal)
{
    const auto [layout, display] = GetParam();
    DataGraph& tile = restore(layout, display, {"Speed", "Unknown", "Heat", "Lambda", "Flat", "Distance"});
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    drop(tile, "Speed");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"It has reached the most MAX"});

    EXPECT_EQ(viewsOf(tile).size(), layout == 0 ? 1 : 5);
    EXPECT_EQ(child<QComboBox>(tile).currentIndex(), display - 1);
    const QAbstractSeries::SeriesType types[] = {QAbstractSeries::SeriesTypeSpline, QAbstractSeries::SeriesTypeBar,
                                                 QAbstractSeries::SeriesTypeLine};
    EXPECT_EQ(viewsOf(tile).last()->chart()->series().at(0)->type(), types[display - 1]);
    tile.enqueueFrame(frame(kEngine, 1000, {7, 50}));
    tile.enqueueFrame(frame(kEngine, 2000, {8, 60}));
    EXPECT_TRUE(comesToShow(tile, "Speed", {7, 8}));
    EXPECT_TRUE(comesToShow(tile, "Heat", {10, 20}));

    const Roughdata element = saved(tile);
    EXPECT_EQ(std::tie(element.Type, element.Graph_Mode, element.Graph_DisplayMode, element.width),
              std::tuple("Graph", layout, display, 700));
    ASSERT_EQ(element.signalData.size(), 5);
    EXPECT_EQ(element.signalData[1].rangeMin, -40);
    EXPECT_EQ(element.signalData[4].rangeMax, std::numeric_limits<int>::max());
    EXPECT_EQ(element.signalData[4].dataID, static_cast<int>(kEngine));
}

TEST_P(ChartTileModes, CurvesAreDeletedInThePanelAndTheirSlotsUsedAgain)
{
    const auto [layout, display] = GetParam();
    DataGraph& tile = restore(layout, display, {"Speed", "Heat"});
    tile.enqueueFrame(frame(kEngine, 1000, {7, 50}));
    deleteRow(tile, 0);
    EXPECT_EQ(saved(tile).signalData.keys(), QList<int>{1});
    EXPECT_TRUE(comesToShow(tile, "Heat", {10}));

    drop(tile, "Flat");
    EXPECT_EQ(saved(tile).signalData[0].dataname, "Flat");
    EXPECT_EQ(panelRows(tile).at(1)->text(), "Flat");
    deleteRow(tile, 1);
    deleteRow(tile, 0);
    EXPECT_TRUE(saved(tile).signalData.isEmpty());
    EXPECT_EQ(viewsOf(tile).size(), 1);

    // The empty chart that is left belongs to the other layout.
    chooseInMenu(tile, layout == 0 ? "List" : "Merge");
    drop(tile, "Speed");
    EXPECT_EQ(viewsOf(tile).size(), 1);
    tile.enqueueFrame(frame(kEngine, 2000, {8}));
    EXPECT_TRUE(comesToShow(tile, "Speed", {8}));
}

TEST_P(ChartTileModes, SwitchingTheLayoutKeepsOnlyLinePoints)
{
    const auto [layout, display] = GetParam();
    DataGraph& tile = restore(layout, display, {"Speed", "Heat"});
    tile.enqueueFrame(frame(kEngine, 1000, {7}));
    ASSERT_TRUE(comesToShow(tile, "Speed", {7}));

    chooseInMenu(tile, layout == 0 ? "List" : "Merge");
    EXPECT_EQ(viewsOf(tile).size(), layout == 0 ? 2 : 1);
    tile.enqueueFrame(frame(kEngine, 2000, {8}));
    EXPECT_TRUE(comesToShow(tile, "Speed", display == kBars ? Numbers{8} : Numbers{7, 8}));

    child<QComboBox>(tile).setCurrentIndex(display % 3);
    tile.enqueueFrame(frame(kEngine, 3000, {9}));
    EXPECT_TRUE(comesToShow(tile, "Speed", {9}));
}

TEST_F(ChartTile, AxesFitTheSignals)
{
    const struct {
        int layout, display;
        QStringList names;
        SignalRange values;
    } cases[] = {{0, kSpline, {"Heat"}, {0, 20}},
                 {0, kSpline, {"Speed", "Heat"}, {-40, 215}},
                 {0, kLines, {"Lambda"}, {0, 1}},
                 {0, kLines, {"Heat", "Speed"}, {-40, 250}},
                 {0, kLines, {"Flat"}, {0, 1}},
                 {1, kLines, {"Flat"}, {0, 1}},
                 {1, kSpline, {"Distance"}, {0, 4294967295}},
                 {0, kBars, {"Speed"}, {0, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(' ').toStdString());
        const DataGraph& tile = restore(c.layout, c.display, c.names);
        EXPECT_EQ(axisOf(tile, Qt::Vertical), c.values);
        if (c.display != kBars) {
            EXPECT_EQ(axisOf(tile, Qt::Horizontal), (SignalRange{0, 20}));
        }
    }
}

TEST_F(ChartTile, TimesStayTrueAcrossTheAdaptersFirstDayAndDaysLater)
{
    constexpr quint64 kSecond = 1'000'000;
    constexpr quint64 kDay = 86'400 * kSecond;
    for (const int display : {kSpline, kLines}) {
        for (const quint64 first : {kDay - 3 * kSecond / 2, 30 * kDay}) {
            DataGraph& tile = restore(0, display, {"Speed"});
            for (uint8_t n = 0; n < 4; ++n)
                tile.enqueueFrame(frame(kEngine, first + n * kSecond, {n}));
            const auto& series = *static_cast<QLineSeries*>(viewsOf(tile).at(0)->chart()->series().at(0));
            EXPECT_TRUE(testkit::waitFor([&] {
                return series.pointsVector() == QVector<QPointF>{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
            })) << display
                << " " << first;
        }
    }
}

TEST_F(ChartTile, ZoomingIntoAFastCurveShowsEveryValue)
{
    DataGraph& tile = restore(0, kSpline, {"Speed"});
    for (int i = 0; i < 3000; ++i)
        tile.enqueueFrame(frame(kEngine, 1000 + 1000 * i, {static_cast<uint8_t>(i == 2999 ? 250 : i % 100)}));
    ASSERT_TRUE(testkit::waitFor([&] { return drawn(tile, "Speed").contains(250); }));
    EXPECT_LT(drawn(tile, "Speed").size(), 100);

    viewsOf(tile).at(0)->valueAxis(Qt::Horizontal)->setRange(1.0105, 1.0135);
    EXPECT_EQ(drawn(tile, "Speed"), (Numbers{10, 11, 12, 13, 14}));
}

TEST_F(ChartTile, BarsAreAnimatedOnlyWhileTheValuesLeaveTimeForIt)
{
    DataGraph& tile = restore(0, kBars, {"Speed"});
    const QChart& chart = *viewsOf(tile).at(0)->chart();
    tile.enqueueFrame(frame(kEngine, 1'000'000, {1}));
    tile.enqueueFrame(frame(kEngine, 3'000'000, {2}));
    ASSERT_TRUE(comesToShow(tile, "Speed", {1, 2}));
    EXPECT_EQ(chart.animationOptions(), QChart::SeriesAnimations);

    tile.enqueueFrame(frame(kEngine, 3'010'000, {3}));
    ASSERT_TRUE(comesToShow(tile, "Speed", {1, 2, 3}));
    EXPECT_EQ(chart.animationOptions(), QChart::NoAnimation);
}

TEST_F(ChartTile, MonthLabelsHideNoBars)
{
    DataGraph& tile = restore(0, kSpline, {"Speed"});
    child<QComboBox>(tile).setCurrentIndex(kBars - 1);
    EXPECT_EQ(axisOf(tile, Qt::Vertical), (SignalRange{-50, 50}));
    chooseInMenu(tile, "List");
    const auto* axis = qobject_cast<QBarCategoryAxis*>(viewsOf(tile).at(0)->chart()->axes(Qt::Horizontal).at(0));
    EXPECT_EQ(axis->min(), "Jan");
    EXPECT_EQ(axis->max(), "20");
}

TEST_F(ChartTile, ARunningPageRefusesNewCurvesAndModes)
{
    DataGraph& tile = restore(0, kSpline, {"Speed"});
    receiving = true;
    EXPECT_TRUE(drop(tile, "Heat"));
    child<QComboBox>(tile).setCurrentIndex(2);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Please stop sending data first"});
    EXPECT_EQ(child<QComboBox>(tile).currentIndex(), 0);
    EXPECT_EQ(saved(tile).Graph_DisplayMode, kSpline);
    EXPECT_EQ(saved(tile).signalData.size(), 1);
}

TEST_F(ChartTile, WheelZoomsTheAxesOfTheZoneUnderTheCursor)
{
    DataGraph& tile = restore(1, kLines, {"Heat", "Speed"});
    PanningChartView& view = *viewsOf(tile).at(1);
    ASSERT_TRUE(testkit::waitFor([&] { return view.y() > 0 && view.chart()->plotArea().width() > 500; }));
    const struct {
        QPoint pos;
        int steps;
        double xFactor, yFactor;
    } cases[] = {{{300, 150}, 1, 1 / 1.1, 1 / 1.1},
                 {{300, view.height() - 20}, -1, 1.1, 1},
                 {{60, 150}, -1, 1, 1.1},
                 {{60, view.height() - 20}, -1, 1.1, 1.1}};
    for (const auto& c : cases) {
        const SignalRange x = axisOf(tile, Qt::Horizontal, 1);
        const SignalRange y = axisOf(tile, Qt::Vertical, 1);
        const QPointF fixed = view.chart()->mapToValue(view.chart()->mapFromScene(view.mapToScene(c.pos)));
        turnWheel(*view.parentWidget(), view.viewport()->mapTo(view.parentWidget(), c.pos), c.steps);
        EXPECT_NEAR(axisOf(tile, Qt::Horizontal, 1).maximum, std::lerp(fixed.x(), x.maximum, c.xFactor), 1e-6);
        EXPECT_NEAR(axisOf(tile, Qt::Vertical, 1).minimum, std::lerp(fixed.y(), y.minimum, c.yFactor), 1e-6);
    }
    EXPECT_EQ(axisOf(tile, Qt::Vertical, 0), (SignalRange{-40, 215}));
}

TEST_F(ChartTile, NoAxisLabelReadsMinusZeroAfterDragsAndZooms)
{
    DataGraph& tile = restore(0, kLines, {"Speed", "Heat"});
    PanningChartView& view = *viewsOf(tile).at(0);
    ASSERT_TRUE(testkit::waitFor([&] { return view.chart()->plotArea().width() > 500; }));
    const auto labels = [&] { return testkit::shownTexts(view); };
    const QRegularExpression minusZero("(^| )-0(\\.0*)?( |$)");
    // Moves and zooms that come back where they began leave the ends a hair off zero.
    for (const QPoint to : {QPoint(200, 203), QPoint(197, 200), QPoint(203, 197)}) {
        for (int round = 0; round < 2; ++round) {
            dragMouse(*view.viewport(), {200, 200}, to);
            EXPECT_FALSE(labels().contains(minusZero)) << labels().toStdString();
            dragMouse(*view.viewport(), to, {200, 200});
            EXPECT_FALSE(labels().contains(minusZero)) << labels().toStdString();
        }
    }
    for (const QPoint pos : {QPoint(300, 150), QPoint(60, 150), QPoint(300, view.height() - 20)}) {
        for (const int steps : {1, 1, -1, -1, -1, 1}) {
            turnWheel(*view.parentWidget(), view.viewport()->mapTo(view.parentWidget(), pos), steps);
            EXPECT_FALSE(labels().contains(minusZero)) << labels().toStdString();
        }
    }
}

TEST_F(ChartTile, ContentFollowsADrag)
{
    for (const int display : {kLines, kBars}) {
        DataGraph& tile = restore(0, display, {"Speed"});
        PanningChartView& view = *viewsOf(tile).at(0);
        ASSERT_TRUE(testkit::waitFor([&] { return view.chart()->plotArea().width() > 500; }));
        const QRectF area = view.chart()->plotArea();
        const double height = axisOf(tile, Qt::Vertical).maximum;

        dragMouse(*view.viewport(), {200, 200}, {230, 210});
        EXPECT_NEAR(axisOf(tile, Qt::Vertical).minimum, 10 * height / area.height(), 1e-9);
        if (display == kLines) {
            EXPECT_NEAR(axisOf(tile, Qt::Horizontal).minimum, -30 * 20 / area.width(), 1e-9);
        }
        EXPECT_EQ(tile.pos(), QPoint());
    }
}

} // namespace
