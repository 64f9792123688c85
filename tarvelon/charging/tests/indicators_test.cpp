#include "tarvelon/charging/indicators/batterywidget.h"
#include "testing/qtkit/qtkit.h"

namespace {

class Battery : public testing::Test
{
protected:
    Battery() { battery.setFixedSize(250, 80); }

    /// The colour at that many per cent of the body's length, above the text.
    QString colorAt(int percent) { return battery.grab().toImage().pixelColor(57 + 175 * percent / 100, 12).name(); }

    BatteryWidget battery;
};

TEST_F(Battery, ColoursItsBarByTheLevel)
{
    const std::pair<double, const char*> levels[] = {
        {19.9, "#ff0000"}, {20, "#dcb01a"}, {49.9, "#dcb01a"}, {50, "#41cd52"}};
    for (const auto& [level, color] : levels) {
        battery.setValue(level);
        EXPECT_EQ(colorAt(int(level) - 2), color);
        EXPECT_NE(colorAt(int(level) + 2), color);
    }
}

TEST_F(Battery, ReportsOnlyNewLevelsInItsRange)
{
    std::vector<double> reported;
    QObject::connect(&battery, &BatteryWidget::valueChanged, [&](double value) { reported.push_back(value); });
    for (const double value : {40.0, 40.0, 100.5, -1.0, 100.0, 0.0})
        battery.setValue(value);
    EXPECT_EQ(reported, (std::vector<double>{40, 100, 0}));
}

TEST_F(Battery, FillsOverAndOverWhileCharging)
{
    battery.setValue(10);
    battery.setCharging(true);
    for (int step = 0; step < 49; ++step)
        battery.onTimeOutCharging();
    EXPECT_EQ(colorAt(96), "#41cd52");
    battery.onTimeOutCharging();
    EXPECT_NE(colorAt(2), "#41cd52");

    EXPECT_TRUE(testkit::waitFor([&] {
        battery.setCharging(true); // Repeating it must not hold the bar still.
        return colorAt(2) == "#41cd52";
    }));
    battery.setCharging(false);
    EXPECT_EQ(colorAt(2), "#ff0000");
}

} // namespace
