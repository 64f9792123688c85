#include "tarvelon/signals/graph/datagraph.h"

#include "tarvelon/signals/tests/windowfixture.h"
#include "widgets/customprogressindicator.h"

#include <QChartView>
#include <QComboBox>
#include <QSplineSeries>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

using namespace QtCharts;
using namespace testkit;

namespace {

using Range = std::pair<double, double>;

const QByteArray kRangesDbc = R"(VERSION ""
BU_: Ecu
BO_ 256 First: 8 Ecu
 SG_ Small : 0|8@1- (0.01,0) [-0.5|0.5] "" Ecu
 SG_ Wide : 0|8@1+ (1,0) [0|200] "" Ecu
 SG_ Unbounded : 8|8@1+ (-2,0) [0|0] "" Ecu
)";

class Graph : public WindowTest<DataGraph>
{
protected:
    QList<QChartView*> views() const { return window.findChildren<QChartView*>(); }
    QComboBox& modeBox() const { return child<QComboBox>(window, "m_pComboBoxMode"); }

    Range axis(Qt::Orientation orientation, int view = 0) const
    {
        const auto* found = static_cast<QValueAxis*>(views().at(view)->chart()->axes(orientation).at(0));
        return {found->min(), found->max()};
    }

    QSplineSeries& curve(const QString& name) const
    {
        for (QChartView* view : views()) {
            for (QAbstractSeries* series : view->chart()->series()) {
                if (series->name() == name)
                    return *static_cast<QSplineSeries*>(series);
            }
        }
        throw std::runtime_error("no curve " + name.toStdString());
    }

    /// Gives the window's new length.
    double key(Qt::Key key)
    {
        QTest::keyClick(views().at(0), key);
        return axis(Qt::Horizontal).second;
    }

    void turnWheel(int delta)
    {
        QWidget* target = views().at(0)->viewport();
        const QPoint position = target->mapTo(&window, target->rect().center());
        QWheelEvent event(position, window.mapToGlobal(position), {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }
};

TEST_F(Graph, AJitteringSignalFillsTheWindowInItsOwnTimeAndScrolls)
{
    showSignals(2);
    int millisecond = 0;
    const auto runUntil = [&](int end) {
        for (; millisecond <= end; ++millisecond) {
            const std::uint64_t stamp = 1000 * (millisecond + 1);
            receive(frameOf(0x101, 1, stamp));
            if (millisecond % 100 == 0)
                receive(frameOf(0x100, millisecond / 100, stamp + millisecond % 700 * 40));
        }
        EXPECT_TRUE(waitFor([&] { return curve("S0").points().value(curve("S0").count() - 1).y() == end / 100; }));
        return curve("S0").points();
    };
    EXPECT_EQ(runUntil(4900).last(), QPointF(4.9, 49));
    for (int end = 5000; end < 6000; end += 100) {
        const QList<QPointF> points = runUntil(end);
        EXPECT_EQ(points.first().x(), 0);
        EXPECT_NEAR(points.last().x(), 4.9, 0.1001);
    }

    press("Stop");
    press("Start");
    EXPECT_GE(curve("S0").count(), 49);
    receive(frameOf(0x100, 7, 6'100'000));
    EXPECT_TRUE(waitFor([&] { return curve("S0").points() == QList<QPointF>{{0, 7}}; }));
}

TEST_F(Graph, TheTimeAxisFollowsTheStampsAcrossADayAndThroughAReplayedMidnight)
{
    constexpr std::uint64_t kSecond = 1'000'000;
    constexpr std::uint64_t kDay = 86'400 * kSecond;
    // Replayed from a log, a stamp holds the milliseconds since 1970 of a time on 1 January 1900.
    constexpr auto kReplayedMidnight = static_cast<std::uint64_t>(-25'566ll * 86'400'000);
    const struct {
        const char* what;
        std::uint64_t firstStamp;
        std::uint64_t step;
        bool replayed;
    } cases[] = {
        {"live, past one day", kDay - 3 * kSecond / 2, kSecond, false},
        {"live, days later", 30 * kDay, kSecond, false},
        {"replayed, past midnight", kReplayedMidnight - 1500, 1000, true},
    };
    showSignals(1);
    for (const auto& [what, firstStamp, step, replayed] : cases) {
        press("Stop");
        press("Start");
        std::vector<Ovix_CANFD_Data> frames;
        for (int n = 0; n < 4; ++n) {
            frames.push_back(frameOf(0x100, n, firstStamp + n * step));
            if (replayed)
                frames.back().receiveTime.seconds = ReceiveTime::kStampIsTime;
        }
        window.recvDataFromCanFD(frames);
        EXPECT_TRUE(waitFor([&] {
            return curve("S0").points() == QList<QPointF>{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
        })) << what;
    }
}

TEST_F(Graph, ACurveThatJumpsAcrossTheChartBecomesAHairline)
{
    showSignals(2);
    for (int n = 1; n <= 100; ++n)
        window.recvDataFromCanFD(std::array{frameOf(0x100, n, 1000 * n), frameOf(0x101, n % 2 * 100, 1000 * n)});
    ASSERT_TRUE(waitFor([&] { return curve("S1").count() == 100; }));
    EXPECT_EQ(curve("S0").pen().width(), 2);
    EXPECT_EQ(curve("S1").pen().width(), 1);
    EXPECT_EQ(curve("S1").color(), QColor(0, 255, 0));
}

TEST_F(Graph, TheSharedChartWidensAndLastsAsLongAsAnyCurve)
{
    load(kRangesDbc);
    toggle("Small");
    EXPECT_EQ(axis(Qt::Vertical), Range(-0.5, 0.5));
    key(Qt::Key_Right);
    toggle("Wide");
    EXPECT_EQ(axis(Qt::Vertical), Range(-0.5, 200));
    EXPECT_EQ(axis(Qt::Horizontal), Range(0, 10));
    EXPECT_EQ(curve("Wide").color(), QColor(0, 255, 0));

    toggle("Small");
    EXPECT_EQ(savedNames(), "0000 Wide ");
    toggle("Unbounded");
    EXPECT_EQ(curve("Unbounded").color(), QColor(255, 0, 0));
    EXPECT_EQ(axis(Qt::Vertical), Range(-510, 200));
    EXPECT_EQ(views().size(), 1);

    toggle("Wide");
    toggle("Unbounded");
    EXPECT_EQ(views().size(), 0);
    EXPECT_EQ(savedNames(), "");
    QTest::keyClick(&window, Qt::Key_Up);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Graph, ModesConvertWithTheirPointsButOnlyWhileStopped)
{
    load(kRangesDbc);
    for (const char* name : {"Small", "Wide", "Unbounded"})
        toggle(name);
    press("Start");
    window.recvDataFromCanFD(std::array{frameOf(0x100, 0x0110, 1'000'000), frameOf(0x100, 0x0220, 2'000'000)});
    const QList<QPointF> points{{0, -2}, {1, -4}};
    modeBox().setCurrentIndex(1);
    EXPECT_EQ(tip(), "Please stop draw");
    EXPECT_EQ(modeBox().currentText(), "Merge Mode");
    ASSERT_TRUE(waitFor([&] { return curve("Unbounded").points() == points; }));

    press("Stop");
    key(Qt::Key_Right);
    modeBox().setCurrentIndex(1);
    ASSERT_EQ(views().size(), 3);
    EXPECT_EQ(axis(Qt::Vertical, 0), Range(-0.5, 0.5));
    EXPECT_EQ(axis(Qt::Vertical, 1), Range(0, 200));
    EXPECT_EQ(axis(Qt::Horizontal, 2), Range(0, 10));
    key(Qt::Key_Left);
    EXPECT_EQ(axis(Qt::Horizontal, 2), Range(0, 5));

    toggle("Small");
    EXPECT_EQ(savedNames(), "000 Wide Unbounded ");
    modeBox().setCurrentIndex(0);
    ASSERT_EQ(views().size(), 1);
    EXPECT_EQ(axis(Qt::Vertical), Range(-510, 200));
    EXPECT_EQ(curve("Unbounded").points(), points);
    EXPECT_NE(curve("Unbounded").color(), curve("Wide").color());
}

TEST_F(Graph, ASplitChartHasATickEachSecondOnlyWhereTheLabelsFit)
{
    showSignals(2);
    press("Stop");
    for (const int seconds : {10, 15, 20})
        ASSERT_EQ(key(Qt::Key_Right), seconds);
    modeBox().setCurrentIndex(1);
    const auto* time = static_cast<QValueAxis*>(views().at(0)->chart()->axes(Qt::Horizontal).at(0));
    for (const auto& size : {std::pair(1200, 21), {581, 6}}) {
        window.resize(size.first, window.height());
        EXPECT_TRUE(waitFor([&] { return time->tickCount() == size.second; })) << size.first;
    }
}

TEST_F(Graph, ListModeStacksFiveChartsAndALoadRemovesThem)
{
    modeBox().setCurrentIndex(1);
    showSignals(5);
    toggle("S5");
    EXPECT_EQ(tip(), "add is max");
    EXPECT_EQ(views().size(), 5);

    dialogs.chooseFile(path("signals.dbc"));
    press("LoadDBC");
    EXPECT_TRUE(child<CustomProgressIndicator>(window).isAnimated());
    EXPECT_EQ(tip(), "Load successful");
    EXPECT_FALSE(child<CustomProgressIndicator>(window).isAnimated());
    EXPECT_EQ(views().size(), 0);
}

TEST_F(Graph, KeysStepTheTimeWindowAndZoomAboutTheLastClick)
{
    showSignals(1);
    press("Stop");
    std::vector<double> lengths;
    for (const Qt::Key step : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                               Qt::Key_Right, Qt::Key_Left})
        lengths.push_back(key(step));
    EXPECT_EQ(lengths, (std::vector<double>{1, 1, 5, 10, 15, 20, 20, 15}));

    QChartView& view = *views().at(0);
    ASSERT_TRUE(waitFor([&] { return view.chart()->plotArea().height() > 100; }));
    const QPoint click(200, 120);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.viewport()->mapFrom(&window, click));
    const double centre = view.chart()->mapToValue(click).y();
    key(Qt::Key_Up);
    EXPECT_NEAR(axis(Qt::Vertical).first, centre - centre / 1.1, 1e-9);
    EXPECT_NEAR(axis(Qt::Vertical).second, centre + (100 - centre) / 1.1, 1e-9);
}

TEST_F(Graph, NoValueLabelReadsMinusZeroAfterZooming)
{
    load(kRangesDbc);
    for (const auto& [name, range] : {std::pair("Wide", Range(0, 200)), {"Small", Range(-0.5, 0.5)}}) {
        toggle(name);
        press("Start"); // shows the chart
        press("Stop");
        QChartView& view = *views().at(0);
        ASSERT_TRUE(waitFor([&] { return view.chart()->plotArea().height() > 100; }));
        const auto labels = [&] { return testkit::shownTexts(view); };
        const QRect plot = view.chart()->plotArea().toRect();
        for (const QPoint click : {plot.center(), plot.topLeft() + QPoint(30, 20), plot.bottomRight() - QPoint(9, 40),
                                   plot.bottomLeft() + QPoint(50, -3)}) {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, click);
            for (const Qt::Key step : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
                key(step);
                EXPECT_FALSE(labels().contains(QRegularExpression("(^| )-0(\\.0*)?( |$)"))) << labels().toStdString();
            }
        }
        EXPECT_NEAR(axis(Qt::Vertical).first, range.first, 1e-6);
        EXPECT_NEAR(axis(Qt::Vertical).second, range.second, 1e-6);
        toggle(name);
    }
}

TEST_F(Graph, TheWheelZoomsOnlyWhileRunningAndOneTimeStepAtOnce)
{
    showSignals(1);
    ASSERT_TRUE(waitFor([&] {
        turnWheel(120);
        return axis(Qt::Horizontal).second != 5;
    }));
    turnWheel(120);
    EXPECT_EQ(axis(Qt::Horizontal), Range(0, 10));

    child<QComboBox>(window, "m_pComboBoxAxis").setCurrentIndex(1);
    turnWheel(-120);
    press("Stop");
    turnWheel(-120);
    EXPECT_NEAR(axis(Qt::Vertical).second - axis(Qt::Vertical).first, 110, 1e-9);
}

} // namespace
