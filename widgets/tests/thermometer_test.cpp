#include "widgets/cthermometer.h"

#include "testing/qtkit/qtkit.h"
#include "widgets/tests/pictures.h"

namespace {

TEST(Thermometer, RoundsItsRange)
{
    const struct {
        const ThermometerStyle& style;
        double minimum, requested, maximum, step;
        const char* topLabel;
        int minorIntervals;
    } cases[] = {
        {kAnalyserThermometer, 0, 250, 250, 50, "250", 10},
        {kAnalyserThermometer, -40, 85, 100, 28, "100", 14},
        {kAnalyserThermometer, -200, -35, 100, 60, "100", 10},
        {kAnalyserThermometer, 90, 101, 110, 4, "110", 1},
        {kAnalyserThermometer, 200, 100, 100, 1, "205", 1},
        {kAnalyserThermometer, 0, 4294967295, 4294967300, 858993460, "4294967300", 10},
        {kTileThermometer, 0, 60, 60, 10, "100", 10},
        {kTileThermometer, 0, 105, 110, 11, "110", 11},
        {kTileThermometer, -30.9, 100.9, 100, 13, "100", 13},
        {kTileThermometer, -50, -15, 50, 10, "50", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.requested);
        ThermometerScale scale(c.style);
        scale.setMinimum(c.minimum);
        scale.setMaximum(c.requested);
        EXPECT_EQ(scale.maximum(), c.maximum);
        EXPECT_EQ(scale.step(), c.step);
        EXPECT_EQ(scale.label(c.style.intervals), c.topLabel);
        EXPECT_EQ(scale.minorIntervals(), c.minorIntervals);
    }
}

TEST(Thermometer, TheColumnStandsAtTheLabelOfItsValue)
{
    Cthermometer gauge;
    EXPECT_EQ(gauge.scale().step(), 20);
    gauge.setMaxValue(100);
    gauge.setMinValue(0);   // too late for the step: the labels are 0, 26, 52 ...
    gauge.resize(120, 377); // a tube from y 25 to 325, with labels 50 apart

    for (const auto& [value, top] : {std::pair(0, 300), {52, 200}, {130, 50}, {1000, 25}, {-1000, 325}}) {
        gauge.setValue(value);
        const QImage image = pictureOf(gauge);
        EXPECT_EQ(image.pixelColor(60, top), QColor(Qt::red)) << value;
        EXPECT_NE(image.pixelColor(60, top - 1), QColor(Qt::red)) << value;
    }
}

TEST(Thermometer, AnimatesToTheValueOfItsCaption)
{
    Cthermometer gauge;
    gauge.setTexts("DAVI:", "V");
    gauge.animateTo(12.5);
    EXPECT_EQ(gauge.value(), 0);
    ASSERT_TRUE(testkit::waitFor([&] { return gauge.value() == 12.5; }));
    EXPECT_EQ(gauge.caption(), "DAVI:12.500V");
}

TEST(Thermometer, PaintsEveryRange)
{
    for (const ThermometerStyle& style : {kAnalyserThermometer, kTileThermometer}) {
        Cthermometer gauge(nullptr, style);
        gauge.resize(60, 120);
        for (const double first : kOddNumbers) {
            for (const double second : kOddNumbers) {
                gauge.setMinValue(first);
                gauge.setMaxValue(second);
                gauge.setValue(second);
                EXPECT_GE(gauge.scale().step(), style.smallestStep);
                EXPECT_LT(gauge.scale().minorIntervals(), 20);
                EXPECT_FALSE(inkOf(pictureOf(gauge)).isEmpty());
            }
        }
    }
}

} // namespace
