#include "grelmar/tiles/tests/tilefixture.h"
#include "grelmar/tiles/value/datadashboard.h"
#include "grelmar/tiles/value/datanumshow.h"
#include "grelmar/tiles/value/datapercent.h"
#include "grelmar/tiles/value/datapiechart.h"
#include "grelmar/tiles/value/dataswitching.h"
#include "grelmar/tiles/value/datathermo.h"
#include "widgets/cthermometer.h"
#include "widgets/digitaldashboardwidget.h"

#include <QChartView>
#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QPieSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using testkit::child;

namespace {

const QStringList kRangeWarning{"The range of the maximum and minimum values of this signal is abnormal!"};

class ValueTiles : public TileTest
{
protected:
    /// Collects the signal names that the tile reports to the property panel.
    void watch(ValueTile& tile)
    {
        QObject::connect(&tile, &ValueTile::property, [this](const QString& name) { reported.append(name); });
    }

    QStringList reported;
};

QString textOf(QWidget& tile, const QString& field)
{
    return child<QLineEdit>(tile, field).text();
}

QString shareOf(DataPieChart& tile)
{
    const auto* series = static_cast<QtCharts::QPieSeries*>(child<QtCharts::QChartView>(tile).chart()->series().at(0));
    return series->slices().last()->label();
}

TEST_F(ValueTiles, ClickSelectsOnlyInsideTheFrameAndAlwaysReports)
{
    auto& tile = add<DataPercent>();
    watch(tile);
    const auto isFramed = [&] { return tile.grab().toImage().pixelColor(0, 40) == QColor("#000080"); };

    QTest::mouseClick(&tile, Qt::LeftButton, {}, {1, 1});
    EXPECT_TRUE(Tile::selectedTiles().isEmpty());
    QTest::mouseClick(&tile, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(Tile::selectedTiles(), QList<QWidget*>{&tile});
    EXPECT_TRUE(isFramed());
    QTest::mouseClick(&tile, Qt::LeftButton, {}, {10, 10});
    EXPECT_TRUE(Tile::selectedTiles().isEmpty());
    EXPECT_FALSE(isFramed());
    EXPECT_EQ(reported.size(), 3);
}

TEST_F(ValueTiles, DragStopsAtTheEdges)
{
    auto& tile = add<DataNumShow>();
    dragMouse(tile, {10, 10}, {50, 40});
    EXPECT_EQ(tile.pos(), QPoint(40, 30));
    dragMouse(tile, {10, 10}, {-500, -500});
    EXPECT_EQ(tile.pos(), QPoint(0, 0));
    dragMouse(tile, {10, 10}, {9000, 9000});
    const QSize screen = tile.screen()->availableSize();
    EXPECT_EQ(tile.pos(), QPoint(screen.width() - 1 - 200, screen.height() - 1 - 90));
}

TEST_F(ValueTiles, DeletedAndDestroyedTilesLeaveCountAndSelection)
{
    QPointer first = &add<DataDashBoard>();
    auto* second = &add<DataDashBoard>();
    EXPECT_EQ(first->getProperty().text, "Dash board0");
    EXPECT_EQ(second->getProperty().text, "Dash board1");
    testkit::click(*first);
    testkit::click(*second);
    int countWhenAnnounced = 0;
    QObject::connect(first, &ValueTile::on_DeleteWidget, [&] { countWhenAnnounced = DataDashBoard::dashBoardCount; });

    chooseInMenu(*first, "Delete");
    EXPECT_EQ(countWhenAnnounced, 2);
    EXPECT_EQ(Tile::selectedTiles(), QList<QWidget*>{second});
    ASSERT_TRUE(testkit::waitFor([&] { return first.isNull(); }));
    EXPECT_EQ(DataDashBoard::dashBoardCount, 1);

    delete second;
    EXPECT_EQ(DataDashBoard::dashBoardCount, 0);
    EXPECT_TRUE(Tile::selectedTiles().isEmpty());
}

TEST_F(ValueTiles, EachKindNamesItselfInTheBindingRequest)
{
    QStringList requests;
    for (ValueTile* tile :
         std::initializer_list<ValueTile*>{&add<DataDashBoard>(), &add<DataNumShow>(), &add<DataPercent>(),
                                           &add<DataThermo>(), &add<DataSwitching>(), &add<DataPieChart>()}) {
        QObject::connect(tile, &ValueTile::message, [&](QString name, QWidget* sender, bool bound, QString kind) {
            EXPECT_TRUE(name == "Heat" && sender == tile && bound);
            requests.append(kind);
        });
        EXPECT_TRUE(drop(*tile, "Heat"));
    }
    EXPECT_EQ(requests, QStringList({"DashBoard", "NumShow", "Percent", "Thermo", "Switching", "Pie"}));
}

TEST_F(ValueTiles, RefusedDropChangesNothing)
{
    auto& tile = add<DataNumShow>();
    drop(tile, "Heat");
    tile.showValue(12.5);
    watch(tile);
    receiving = true;

    EXPECT_TRUE(drop(tile, "Speed"));
    testkit::click(tile);
    EXPECT_EQ(reported, QStringList{"Heat"});
    EXPECT_EQ(textOf(tile, "m_valueEdit"), "12.500");
    EXPECT_EQ(textOf(tile, "m_unitEdit"), "degC");
}

TEST_F(ValueTiles, SettingsCarryTheFramesColour)
{
    page.hide();
    auto& tile = add<DataThermo>();
    tile.move(30, 40);
    tile.setProperty("Heat", "");
    landmark settings = tile.getProperty();
    EXPECT_EQ(QRect(settings.x, settings.y, settings.width, settings.height), QRect(30, 40, 125, 300));
    EXPECT_EQ(settings.text, "Thermo0");
    EXPECT_EQ(settings.color, "#e2e3e7");

    page.show();
    QObject::connect(&tile, &DataThermo::Th_BackgroundColor,
                     [](QWidget* frame) { frame->setStyleSheet("background-color:rgba(255,0,0,128);"); });
    chooseInMenu(tile, "Background Color");
    settings = tile.getProperty();
    EXPECT_EQ(settings.color, "#ff0000");
    EXPECT_EQ(settings.alpha, 128);
}

TEST_F(ValueTiles, DialTakesTheWholeRangeOnDropAndOnRestore)
{
    const struct {
        const char* name;
        double minimum, maximum, rest;
        bool warns;
    } cases[] = {{"Pressure", 200, 255, 200, false},
                 {"Speed", 0, 250, 0, false}, // the first of two with this name
                 {"Flat", 0, 120, 0, true},
                 {"Reversed", 0, 120, 0, true},
                 {"Unknown", 0, 120, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& restored = add<DataDashBoard>();
        restored.setProperty(c.name, "Title");
        EXPECT_EQ(dialogs.takeMessages(), QStringList());
        auto& dropped = add<DataDashBoard>();
        drop(dropped, c.name);
        EXPECT_EQ(dialogs.takeMessages(), c.warns ? kRangeWarning : QStringList());
        for (QWidget* tile : {&restored, &dropped}) {
            const auto& dial = child<DigitalDashboardWidget>(*tile);
            EXPECT_EQ(std::tuple(dial.minimum(), dial.maximum(), dial.value()),
                      std::tuple(c.minimum, c.maximum, c.rest));
        }
    }
}

TEST_F(ValueTiles, DialShowsItsLimitsAndReportsADropOnlyWhenTheNeedleHadMoved)
{
    auto& tile = add<DataDashBoard>();
    watch(tile);
    const auto& dial = child<DigitalDashboardWidget>(tile);
    drop(tile, "Lambda");
    EXPECT_EQ(reported, QStringList());

    tile.showValue(1.1); // a little more as a float
    tile.showValue(1.2);
    EXPECT_EQ(dial.value(), 1.1);
    drop(tile, "Heat");
    EXPECT_EQ(reported, QStringList{"Heat"});
    EXPECT_EQ(dial.value(), 0);
}

TEST_F(ValueTiles, NumberIsClearedByADropAndTakesTheLastUnitOfTheName)
{
    auto& tile = add<DataNumShow>();
    tile.showValue(872.1);
    EXPECT_EQ(textOf(tile, "m_valueEdit"), "872.100");
    drop(tile, "Speed");
    EXPECT_EQ(textOf(tile, "m_valueEdit"), "");
    EXPECT_EQ(textOf(tile, "m_unitEdit"), "rpm");
}

TEST_F(ValueTiles, PercentageTruncatesAndIgnoresWhatLiesOutside)
{
    auto& tile = add<DataPercent>();
    tile.setProperty("Heat", {});
    EXPECT_EQ(textOf(tile, "m_unitEdit"), "degC");
    const std::pair<double, int> steps[] = {{99.99, 99}, {101, 99}, {-1, 99}, {1e30, 99}, {100.5, 100}, {-0.5, 0}};
    for (const auto& [value, shown] : steps) {
        tile.showValue(value);
        EXPECT_EQ(child<QProgressBar>(tile).value(), shown) << value;
    }
}

TEST_F(ValueTiles, ThermometerShowsTheSignalsWholeRange)
{
    auto& tile = add<DataThermo>();
    const auto& gauge = child<Cthermometer>(tile);
    const struct {
        const char* name;
        double shown, ignored;
    } cases[] = {{"Heat", 220, 230}, {"Level", 55, -1}, {"Distance", 4e9, 5e9}, {"Flat", -50, 51}};
    for (const auto& c : cases) {
        drop(tile, c.name);
        EXPECT_EQ(gauge.value(), 0) << c.name;
        tile.showValue(c.shown);
        tile.showValue(c.ignored);
        EXPECT_EQ(gauge.value(), c.shown) << c.name;
    }
    EXPECT_EQ(gauge.scale().label(10), "50");
    EXPECT_EQ(gauge.caption(), "DAVI:-50.000V");
    EXPECT_EQ(dialogs.takeMessages(), kRangeWarning);
}

TEST_F(ValueTiles, LampFollowsTheLightingChoice)
{
    auto& tile = add<DataSwitching>();
    const struct {
        int choice;
        double value;
        const char* text;
    } steps[] = {{0, 2, ""},     {0, 0.9, "ON"}, {0, 1, "OFF"}, {1, -1, "OFF"},
                 {1, 1.9, "ON"}, {1, 2, "ON"},   {1, 0, "OFF"}};
    for (const auto& step : steps) {
        child<QComboBox>(tile).setCurrentIndex(step.choice);
        tile.setLightenLevel();
        tile.showValue(step.value);
        const auto& lamp = child<QPushButton>(tile);
        EXPECT_EQ(lamp.text(), step.text) << step.value;
        EXPECT_EQ(lamp.styleSheet().contains("rgb(0,255,0)"), lamp.text() == "ON");
    }
}

TEST_F(ValueTiles, PieShowsTheShareOfTheExactRange)
{
    auto& tile = add<DataPieChart>();
    tile.showValue(25);
    tile.showValue(100.5);
    EXPECT_EQ(shareOf(tile), "25.00%");

    tile.setProperty("Lambda", {});
    tile.showValue(0.65);
    EXPECT_EQ(shareOf(tile), "50.00%");

    drop(tile, "Reversed");
    tile.showValue(5);
    EXPECT_EQ(shareOf(tile), "");

    drop(tile, "Flat");
    EXPECT_EQ(dialogs.takeMessages(), kRangeWarning);
    tile.showValue(100);
    EXPECT_EQ(shareOf(tile), "100.00%");
}

TEST_F(ValueTiles, PieLabelIsWholeWhereItHasLeastRoom)
{
    auto& tile = add<DataPieChart>();
    tile.setProperty("Speed", {});
    tile.showValue(122); // the label stands beside the pie
    EXPECT_TRUE(testkit::waitFor([&] {
        return std::ranges::any_of(child<QtCharts::QChartView>(tile).items(), [](QGraphicsItem* item) {
            const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            return text && text->toPlainText() == "48.80%";
        });
    }));
}

TEST_F(ValueTiles, PieKeepsItsChosenColour)
{
    auto& tile = add<DataPieChart>();
    dialogs.onNext<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    tile.applyColors("no colour", 0);
    EXPECT_EQ(tile.getProperty().color, "#e2e3e7");

    dialogs.onNext<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(255, 0, 0, 128));
        dialog.accept();
    });
    chooseInMenu(tile, "Background Color");
    const landmark saved = tile.getProperty();
    EXPECT_EQ(saved.color, "#ff0000");
    EXPECT_EQ(saved.alpha, 128);

    auto& restored = add<DataPieChart>();
    restored.applyColors(saved.color, saved.alpha);
    EXPECT_EQ(restored.grab().toImage().pixel(10, 10), tile.grab().toImage().pixel(10, 10));
}

} // namespace
