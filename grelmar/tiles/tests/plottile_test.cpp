#include "grelmar/tiles/curve/curvehistory.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/plot/plotarea.h"
#include "grelmar/tiles/plot/signalplot.h"
#include "grelmar/tiles/tests/tilefixture.h"

#include <QComboBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>

using testkit::child;

namespace {

using Points = QVector<QPointF>;
constexpr int kColumnar = 1;

QList<SignalPlot*> plotsOf(const QWidget& tile)
{
    return tile.findChildren<SignalPlot*>();
}

Points pointsOf(QCPAbstractPlottable* plottable)
{
    Points points;
    const QCPPlottableInterface1D* data = plottable->interface1D();
    for (int i = 0; i < data->dataCount(); ++i)
        points.append({data->dataMainKey(i), data->dataMainValue(i)});
    return points;
}

Roughdata saved(const DataGraphS& tile)
{
    Roughdata element;
    tile.getProperty(2, &element);
    return element;
}

[[nodiscard]] bool waitForPoints(const QWidget& tile, int count)
{
    return testkit::waitFor([&] { return child<PlotArea>(tile).pointCount() == count; });
}

void clickLegend(SignalPlot& plot, int item)
{
    QApplication::processEvents();
    plot.replot();
    QTest::mouseClick(&plot, Qt::LeftButton, {}, plot.legend->item(item)->rect().center());
}

/// False when a right click on the plot brings no menu.
bool deleteSelected(const QWidget& tile, SignalPlot& plot)
{
    Q_EMIT plot.customContextMenuRequested({5, 5});
    auto& menu = child<QMenu>(tile);
    if (!menu.isVisible())
        return false;
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(0)).center());
    return true;
}

class PlotTile : public TileTest
{
protected:
    void dropAll(const QStringList& names)
    {
        for (const QString& name : names)
            drop(tile, name);
    }

    DataGraphS& tile = add<DataGraphS>();
};

TEST_F(PlotTile, PlotsAgainstTheMessagesOwnTimeUntilRefreshed)
{
    dropAll({"Speed", "Unknown"});
    SignalPlot& plot = *plotsOf(tile).at(0);
    ASSERT_EQ(plot.plottableCount(), 1);
    for (const CANFD_Frame& each :
         {frame(kEngine, 1000000, {7}), frame(kGearbox, 1400000, {9}), frame(kEngine, 1500000, {8})})
        tile.enqueueFrame(each);
    ASSERT_TRUE(testkit::waitFor([&] { return child<QLabel>(tile, "m_countLabel").text() == "Total Data Points:2"; }));
    EXPECT_EQ(pointsOf(plot.plottable(0)), (Points{{0, 7}, {0.5, 8}}));
    EXPECT_EQ(plot.xAxis->range(), QCPRange(-4, 1));

    tile.enqueueFrame(frame(kEngine, 2000000, {9}));
    testkit::click(child<QPushButton>(tile, "m_refreshButton"));
    EXPECT_EQ(plot.xAxis->range(), QCPRange(0, 5));
    tile.enqueueFrame(frame(kEngine, 9000000, {3}));
    ASSERT_TRUE(waitForPoints(tile, 1));
    EXPECT_EQ(pointsOf(plot.plottable(0)), (Points{{0, 3}}));
}

TEST_F(PlotTile, TimesStayTrueAcrossTheAdaptersFirstDayAndDaysLater)
{
    constexpr quint64 kSecond = 1'000'000;
    constexpr quint64 kDay = 86'400 * kSecond;
    dropAll({"Speed"});
    for (const quint64 first : {kDay - 3 * kSecond / 2, 30 * kDay}) {
        testkit::click(child<QPushButton>(tile, "m_refreshButton"));
        for (uint8_t n = 0; n < 4; ++n)
            tile.enqueueFrame(frame(kEngine, first + n * kSecond, {n}));
        ASSERT_TRUE(waitForPoints(tile, 4)) << first;
        EXPECT_EQ(pointsOf(plotsOf(tile).at(0)->plottable(0)), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}})) << first;
    }
}

TEST_F(PlotTile, EveryCurveKeepsItsNewestPointsOnly)
{
    constexpr int kSurplus = 1000;
    constexpr double kStep = 0.001;
    dropAll({"Speed", "Heat"});
    for (const int kind : {0, kColumnar}) {
        SCOPED_TRACE(kind);
        child<QComboBox>(tile).setCurrentIndex(kind);
        for (int n = 0; n < kCurveHistory + kSurplus; ++n)
            tile.enqueueFrame(frame(kEngine, 1000 * (n + 1), {static_cast<uint8_t>(n), static_cast<uint8_t>(n + 40)}));
        ASSERT_TRUE(testkit::waitFor(
            [&] { return plotsOf(tile).at(0)->xAxis->range().upper > (kCurveHistory + kSurplus - 1) * kStep; }));
        EXPECT_EQ(child<PlotArea>(tile).pointCount(), 2 * kCurveHistory);
        SignalPlot& plot = *plotsOf(tile).at(0);
        for (int curve = 0; curve < 2; ++curve) {
            const QCPPlottableInterface1D& data = *plot.plottable(curve)->interface1D();
            ASSERT_EQ(data.dataCount(), kCurveHistory);
            EXPECT_NEAR(data.dataMainKey(0), kSurplus * kStep, 1e-6);
            const bool speed = plot.plottable(curve)->name() == "Speed";
            EXPECT_EQ(data.dataMainValue(0), speed ? kSurplus % 256 : (kSurplus + 40) % 256 - 40) << curve;
            EXPECT_NEAR(data.dataMainKey(kCurveHistory - 1), (kCurveHistory + kSurplus - 1) * kStep, 1e-6);
        }
    }
    testkit::click(child<QPushButton>(tile, "m_refreshButton"));
    EXPECT_EQ(child<PlotArea>(tile).pointCount(), 0);
    EXPECT_EQ(saved(tile).signalData.size(), 2);
}

TEST_F(PlotTile, SignalsOfOneNameStayApartAlsoThroughAProject)
{
    dropAll({"Speed", "Speed"});
    searchAnswer = kGearbox;
    dropAll({"Speed"});
    const Roughdata element = saved(tile);

    searchAnswer = 0;
    auto& restored = add<DataGraphS>();
    for (int i = 0; i < element.signalData.size(); ++i)
        restored.restoreSignals(element.signalData[i].dataname, element.signalData[i].dataID);
    searchAnswer = kEngine;
    restored.restoreSignals("Heat", kGearbox); // has moved to another message
    restored.enqueueFrame(frame(kEngine, 10, {5, 41}));
    restored.enqueueFrame(frame(kGearbox, 20, {5}));
    ASSERT_TRUE(waitForPoints(restored, 4));
    const float expected[] = {5, 5, 10, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pointsOf(plotsOf(restored).at(0)->plottable(i)), (Points{{0, expected[i]}}));
}

TEST_F(PlotTile, EveryKindAndLayoutComesBackFromAProjectAndReceivesData)
{
    dropAll({"Speed", "Heat", "Flat"});
    tile.setGeometry(30, 40, 700, 500);
    child<QLineEdit>(tile).setText("Drive");
    for (const auto& [layout, plots] : {std::pair{"List", 3}, {"Merge", 1}}) {
        chooseInMenu(tile, layout);
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(testing::Message() << layout << kind);
            child<QComboBox>(tile).setCurrentIndex(kind);
            const Roughdata element = saved(tile);
            EXPECT_EQ(std::tie(element.Type, element.Page, element.text), std::tuple("GraphS", 2, "Drive"));

            auto& restored = add<DataGraphS>();
            restored.setProperty(&element);
            for (int i = 0; i < 3; ++i)
                restored.restoreSignals(element.signalData[i].dataname);
            EXPECT_EQ(restored.geometry(), QRect(30, 40, 700, 500));
            EXPECT_EQ(saved(restored).Graph_Mode, plots > 1);
            for (DataGraphS* each : {&tile, &restored}) {
                ASSERT_EQ(plotsOf(*each).size(), plots);
                QCPAbstractPlottable* last = plotsOf(*each).last()->plottable();
                EXPECT_EQ(last->name(), "Flat");
                EXPECT_EQ(qobject_cast<QCPBars*>(last) != nullptr, kind == kColumnar);
                EXPECT_EQ(last->brush() != Qt::NoBrush, kind == kColumnar || kind == 3);
                each->enqueueFrame(frame(kEngine, 10, {1}));
                EXPECT_TRUE(waitForPoints(*each, 3));
            }
            delete &restored;
        }
    }
}

TEST_F(PlotTile, TheSmallSizeShowsEveryTextWholeInBothLanguages)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(":/i18n/grelmar_tiles.qm"));
    for (const bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "Chinese" : "English");
        if (translated)
            QApplication::installTranslator(&chinese);
        tile.retranslate();
        tile.setStyleSheet("* { font-size: 10pt; }"); // as a style sheet sets it, once the tile exists
        tile.resize(500, 300);
        QApplication::processEvents();

        for (QWidget* control :
             child<QWidget>(tile, "m_body").findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control == &child<PlotArea>(tile))
                continue;
            EXPECT_GE(control->width(), std::max(control->minimumSizeHint().width(), control->minimumWidth()))
                << control->objectName().toStdString();
        }
        for (auto* label : tile.findChildren<QLabel*>(QRegularExpression("m_(name|mode)Label")))
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();

        auto& title = child<QLineEdit>(tile);
        QStyleOptionFrame frame;
        frame.initFrom(&title);
        frame.rect = title.rect();
        EXPECT_LE(title.fontMetrics().horizontalAdvance(title.placeholderText()) + 4,
                  title.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &title).width());
        auto& kinds = child<QComboBox>(tile);
        for (int kind = 0; kind < kinds.count(); ++kind) {
            kinds.setCurrentIndex(kind);
            QStyleOptionComboBox box;
            box.initFrom(&kinds);
            const QRect field =
                kinds.style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, &kinds);
            EXPECT_LE(kinds.fontMetrics().horizontalAdvance(kinds.itemText(kind)), field.width())
                << kinds.itemText(kind).toStdString();
        }
    }
    QApplication::removeTranslator(&chinese);
}

TEST_F(PlotTile, DamagedSettingsLeaveAUsableTile)
{
    Roughdata element;
    element.width = -5;
    element.x = std::numeric_limits<int>::max();
    element.Graph_DisplayMode = 17;
    tile.setProperty(&element);
    EXPECT_EQ(tile.size(), QSize(601, 355));
    EXPECT_EQ(saved(tile).Graph_DisplayMode, 0);
}

TEST_F(PlotTile, RebuildsKeepColoursAndFitTheValueAxes)
{
    chooseInMenu(tile, "List");
    EXPECT_EQ(saved(tile).Graph_Mode, 0);

    dropAll({"Speed", "Heat", "Flat"});
    const auto firstGraph = [&] { return static_cast<SmoothGraph*>(plotsOf(tile).at(0)->graph(0)); };
    const QColor colour = firstGraph()->pen().color();
    EXPECT_TRUE(firstGraph()->isSmooth());
    EXPECT_EQ(plotsOf(tile).at(0)->yAxis->range(), QCPRange(-40, 250));

    chooseInMenu(tile, "List");
    EXPECT_EQ(plotsOf(tile).at(1)->yAxis->range(), QCPRange(-40, 215));
    EXPECT_EQ(plotsOf(tile).at(2)->yAxis->range(), QCPRange(-50, 50));
    chooseInMenu(tile, "Merge");
    EXPECT_EQ(plotsOf(tile).at(0)->yAxis->range(), QCPRange(-50, 250));

    child<QComboBox>(tile).setCurrentIndex(kColumnar);
    child<QComboBox>(tile).setCurrentIndex(2);
    EXPECT_EQ(firstGraph()->pen().color(), colour);
    EXPECT_FALSE(firstGraph()->isSmooth());
}

TEST_F(PlotTile, ZoomOutlastsTheNextValue)
{
    dropAll({"Speed"});
    SignalPlot& plot = *plotsOf(tile).at(0);
    turnWheel(plot, {200, 100}, 12);
    const double span = plot.xAxis->range().size();
    ASSERT_LT(span, 1);

    tile.enqueueFrame(frame(kEngine, 10, {1}));
    ASSERT_TRUE(waitForPoints(tile, 1));
    EXPECT_NEAR(plot.xAxis->range().size(), span, 1e-9);
    EXPECT_EQ(plot.xAxis->range().upper, 0.5);
}

TEST_F(PlotTile, TracerReadsTheSelectedGraphAndSurvivesItsEnd)
{
    dropAll({"Heat", "Speed"});
    tile.enqueueFrame(frame(kEngine, 1000000, {3}));
    tile.enqueueFrame(frame(kEngine, 66000000, {12}));
    ASSERT_TRUE(waitForPoints(tile, 4));
    const auto hover = [&] {
        SignalPlot& plot = *plotsOf(tile).at(0);
        QMouseEvent move(QEvent::MouseMove, {300, 150}, Qt::NoButton, {}, {});
        QApplication::sendEvent(&plot, &move);
        plot.replot();
        return plot.itemCount() > 0 ? static_cast<QCPItemText*>(plot.item(0))->text() : QString();
    };
    EXPECT_EQ(hover(), "");
    clickLegend(*plotsOf(tile).at(0), 1);
    EXPECT_EQ(hover(), "X:00:01:05 | Y:12");
    testkit::click(child<QPushButton>(tile, "m_refreshButton"));
    EXPECT_EQ(hover(), "X:0S | Y:0");

    clickLegend(*plotsOf(tile).at(0), 0);
    tile.enqueueFrame(frame(kEngine, 10, {}));
    ASSERT_TRUE(waitForPoints(tile, 2));
    EXPECT_EQ(hover(), "X:00:00:00 | Y:-40");
    ASSERT_TRUE(deleteSelected(tile, *plotsOf(tile).at(0)));
    hover();
    clickLegend(*plotsOf(tile).at(0), 0);
    child<QComboBox>(tile).setCurrentIndex(2);
    EXPECT_EQ(hover(), "");
}

TEST_F(PlotTile, DeletingInListRemovesPlotsDownToTheLast)
{
    dropAll({"Speed", "Heat"});
    child<QComboBox>(tile).setCurrentIndex(kColumnar);
    chooseInMenu(tile, "List");
    QStringList reported;
    QObject::connect(&tile, &DataGraphS::property,
                     [&](QMap<QString, SignalRange> ranges) { reported = ranges.keys(); });
    EXPECT_FALSE(deleteSelected(tile, *plotsOf(tile).at(0)));

    clickLegend(*plotsOf(tile).at(0), 0);
    tile.enqueueFrame(frame(kEngine, 10, {}));
    ASSERT_TRUE(deleteSelected(tile, *plotsOf(tile).at(0)));
    ASSERT_EQ(plotsOf(tile).size(), 1);
    EXPECT_TRUE(waitForPoints(tile, 1));
    QTest::mouseClick(&tile, Qt::LeftButton, {}, {10, tile.height() - 8});
    EXPECT_EQ(reported, QStringList{"Heat"});
    EXPECT_TRUE(Tile::selectedTiles().isEmpty());

    clickLegend(*plotsOf(tile).at(0), 0);
    ASSERT_TRUE(deleteSelected(tile, *plotsOf(tile).at(0)));
    EXPECT_EQ(plotsOf(tile).size(), 1);
    EXPECT_EQ(saved(tile).Graph_Mode, 0);
    EXPECT_TRUE(saved(tile).signalData.isEmpty());
}

TEST_F(PlotTile, GripResizesTheTileAndNotItsWindow)
{
    const QSize pageSize = page.size();
    dragMouse(child<QSizeGrip>(tile), {3, 3}, {53, 33});
    EXPECT_EQ(tile.size(), QSize(651, 385));
    EXPECT_EQ(page.size(), pageSize);
}

TEST_F(PlotTile, FullSizeAlternates)
{
    QObject::connect(&tile, &DataGraphS::GetScreenSize, [&] { tile.onViewableSize({100, 50, 900, 600}); });
    auto& button = child<QPushButton>(tile, "m_fullscreenButton");
    for (const QRect expected : {QRect(100, 50, 885, 585), QRect(100, 50, 500, 300)}) {
        testkit::click(button);
        EXPECT_EQ(tile.geometry(), expected);
        EXPECT_FALSE(button.icon().pixmap(16).isNull());
    }
}

TEST_F(PlotTile, DeleteTellsTheMainWindowAndEndsTheTileWithFramesQueued)
{
    dropAll({"Speed"});
    const QPointer guard(&tile);
    bool told = false;
    QObject::connect(&tile, &CurveTile::GR_Deleteindex, [&](QWidget* which) { told = which == guard; });
    for (quint64 stamp = 1; stamp < 5000; ++stamp)
        tile.enqueueFrame(frame(kEngine, stamp, {}));
    chooseInMenu(tile, "Delete");
    EXPECT_TRUE(told);
    EXPECT_TRUE(testkit::waitFor([&] { return guard.isNull(); }));
}

} // namespace
