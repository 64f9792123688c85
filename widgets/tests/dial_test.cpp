#include "widgets/digitaldashboardwidget.h"

#include "testing/qtkit/qtkit.h"
#include "widgets/tests/pictures.h"

#include <QtMath>

namespace {

class Dial : public testing::Test
{
protected:
    Dial()
    {
        dial.resize(200, 200);
        dial.setGlareHidden(true);
        using Widget = DigitalDashboardWidget;
        QObject::connect(&dial, qOverload<double>(&Widget::arriveEnd),
                         [this](double value) { events << QString("end %1").arg(value); });
        QObject::connect(&dial, qOverload<>(&Widget::arriveEnd), [this] { events << "end"; });
        QObject::connect(&dial, &Widget::currentValueChange,
                         [this](double value) { events << QString::number(value); });
    }

    QColor colorAt(double distance, double degrees)
    {
        const double radians = qDegreesToRadians(degrees);
        return pictureOf(dial).pixelColor(100 + distance * std::cos(radians), 100 - distance * std::sin(radians));
    }

    bool needlePointsTo(double degrees) { return colorAt(45, degrees) == dial.picture().needleColor; }

    DigitalDashboardWidget dial;
    QStringList events;
};

TEST(DialNumbers, AreCutAndKeepTheirMagnitude)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {12.3456789, 3, "12.345"},
        {12.9, 0, "12"},
        {0.5, 3, "0.5"},
        {-0.4, 0, "0"},
        {1234567, 3, "1234567"},
        {1e6, 3, "1000000"},
        {1234567.8999, 2, "1234567.89"},
        {4294967295.0, 0, "4294967295"},
        {0.00005, 5, "0.00005"},
        {-0.00005, 3, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialNumberText(c.value, c.decimals), c.text);
}

TEST(DialNumbers, LabelsGrowWithTheDialAndShrinkWithTheRange)
{
    const struct {
        int radius;
        double range;
        int unit;
    } cases[] = {{90, 120, 10}, {90, 1000, 8},  {90, 4e4, 8},  {90, 4e5, 5},
                 {90, 1e30, 1}, {200, 120, 15}, {600, 120, 25}};
    for (const auto& c : cases)
        EXPECT_EQ((DialScale{0, c.range}.labelUnit(c.radius)), c.unit) << c.radius << " " << c.range;
}

TEST_F(Dial, RefusesWhatWouldLeaveTheScale)
{
    EXPECT_TRUE(dial.setValue(120) && dial.setValue(0) && dial.setValue(5));
    EXPECT_FALSE(dial.setValue(120.5) || dial.setValue(qQNaN()) || dial.setTargetValue(-1));
    EXPECT_FALSE(dial.setMinimum(10) || dial.setMaximum(4) || dial.setMinimum(qQNaN()));
    EXPECT_FALSE(dial.setValueAndRange(0, 10, 20, 15) || dial.setValueAndRange(15, 10, 20, 0));
    EXPECT_FALSE(dial.setScaleDecimals(6) || dial.setValueDecimals(-1));
    EXPECT_EQ(std::tuple(dial.minimum(), dial.maximum(), dial.value(), dial.currentValue()), std::tuple(0, 120, 5, 5));

    EXPECT_TRUE(dial.setValueAndRange(5, 0, 120, 100) && dial.setMaximum(50));
    EXPECT_EQ(dial.value(), 50);
    EXPECT_EQ(events, QStringList());
}

TEST_F(Dial, StepsToItsTargetAndReportsTheArrivalFirst)
{
    dial.setAnimation(1, -4);
    for (const double target : {10, 5}) {
        EXPECT_TRUE(dial.setTargetValue(target));
        ASSERT_TRUE(testkit::waitFor([&] { return !dial.isMoving(); }));
    }
    EXPECT_EQ(events, (QStringList{"4", "8", "end 10", "end", "10", "6", "end 5", "end", "5"}));
}

TEST_F(Dial, ArrivesAtOnceWithoutAnimationOrDistance)
{
    dial.setTargetValue(30);
    dial.setAnimation(40, 4);
    dial.setTargetValue(30);
    EXPECT_FALSE(dial.isMoving());
    EXPECT_EQ(events, (QStringList{"end 30", "end", "30", "end 30", "end", "30"}));

    dial.setTargetValue(100);
    dial.setAnimation(0, 4);
    EXPECT_FALSE(dial.isMoving());
    EXPECT_EQ(dial.currentValue(), 30);
}

TEST_F(Dial, PutsTheNumberIntoTheFormat)
{
    dial.setValue(12.3456789);
    dial.setValueFormat("%1V");
    EXPECT_EQ(dial.picture().centreText(), "12.345V");
    dial.setValueFormat("50%");
    EXPECT_EQ(dial.picture().centreText(), "50%");
}

TEST_F(Dial, NeedleAndArcStandAtTheShownValue)
{
    const QColor arc(83, 213, 251);
    dial.setValue(60);
    EXPECT_TRUE(needlePointsTo(90));
    EXPECT_GT(colorAt(84, 145).blue(), arc.blue() - 10);
    EXPECT_LT(colorAt(84, 45).blue(), 100);
    dial.setValue(120);
    EXPECT_TRUE(needlePointsTo(-30));
    EXPECT_FALSE(needlePointsTo(90));
    dial.setValueAndRange(5, 5, 5, 5);
    EXPECT_TRUE(needlePointsTo(210));
}

TEST_F(Dial, TheBandTakesAnyNumberOfColors)
{
    const auto hueAt = [&](double degrees) { return colorAt(84.5, degrees).hue(); };
    dial.setBandColors({Qt::green, Qt::yellow, Qt::red});
    EXPECT_NEAR(hueAt(205), 120, 10);
    EXPECT_NEAR(hueAt(85), 60, 10);
    EXPECT_NEAR(hueAt(-25), 0, 10);
    dial.setBandColors({Qt::blue});
    EXPECT_EQ(std::pair(hueAt(205), hueAt(-25)), std::pair(240, 240));
    dial.setBandColors(QVector<QColor>(16, Qt::green).toList() << Qt::red);
    EXPECT_EQ(hueAt(-25), 120);
    dial.setBandColors({});
    EXPECT_EQ(colorAt(84.5, 85).saturation(), 0);
}

TEST_F(Dial, PaintsEveryRangeThatItAccepts)
{
    dial.resize(60, 60);
    for (const double minimum : kOddNumbers) {
        for (const double maximum : kOddNumbers) {
            EXPECT_EQ(dial.setValueAndRange(maximum, minimum, maximum, minimum), minimum <= maximum);
            EXPECT_FALSE(inkOf(pictureOf(dial)).isEmpty());
        }
    }
    dial.resize(1, 1);
    pictureOf(dial);
}

} // namespace
