#include "tarvelon/signals/gauges/datadashboard.h"
#include "tarvelon/signals/gauges/datapercent.h"
#include "tarvelon/signals/gauges/dataswitching.h"
#include "tarvelon/signals/gauges/datathermo.h"
#include "tarvelon/signals/tests/windowfixture.h"
#include "widgets/cthermometer.h"
#include "widgets/digitaldashboardwidget.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

using Dials = WindowTest<DataDashBoard>;
using Bars = WindowTest<DataPercent>;
using Lamps = WindowTest<DataSwitching>;
using Thermometers = WindowTest<DataThermo>;

TEST_F(Dials, TheScaleComesFromTheSignalsRange)
{
    const struct {
        QByteArray range;
        double minimum, maximum, needle;
    } cases[] = {{"0|100", 0, 106.5, 0},     {"0|120", 0, 120.5, 0}, {"-40|215", -40, 221.5, 0},
                 {"0|4.4", 0, 10.9, 0},      {"0|4.5", 0, 5, 0},     {"200|400", 200, 406.5, 200},
                 {"-10|-5", -10, -4.5, -4.5}};
    for (const auto& [range, minimum, maximum, needle] : cases) {
        SCOPED_TRACE(range.data());
        showSignals(1, "(1,0) [" + range + "] \"\"");
        const auto& dial = gauge<DigitalDashboardWidget>("S0");
        EXPECT_DOUBLE_EQ(dial.minimum(), minimum);
        EXPECT_DOUBLE_EQ(dial.maximum(), maximum);
        EXPECT_DOUBLE_EQ(dial.currentValue(), needle);
    }
}

TEST_F(Dials, TheNewestValueOnTheScaleIsShown)
{
    showSignals(2, "(0.1,0) [-0.1|12] \"km/h\"");
    const auto& dial = gauge<DigitalDashboardWidget>("S1");
    window.recvDataFromCanFD(std::array{frameOf(0x101, 10), frameOf(0x101, 125), frameOf(0x101, 126)});
    EXPECT_EQ(dial.currentValue(), 12.5);
    receive(frameOf(0x101, -1));
    EXPECT_EQ(dial.currentValue(), -0.1);
    EXPECT_EQ(dial.picture().title, "km/h");
    toggle("S0");
    EXPECT_EQ(savedNames(), "00000 S1 ");
}

TEST_F(Bars, ValuesAreCutAndThoseOffTheBarIgnored)
{
    showSignals(2, "(0.01,0) [0|5000] \"\"");
    const auto& bar = gauge<QProgressBar>("S1");
    EXPECT_EQ(bar.text(), "");
    const std::pair<int, QString> steps[] = {
        {4290, "42%"}, {10100, "42%"}, {-100, "42%"}, {10060, "100%"}, {-90, "0%"}};
    for (const auto& [raw, text] : steps) {
        receive(frameOf(0x101, raw));
        EXPECT_EQ(bar.text(), text) << raw;
    }
    toggle("S0");
    EXPECT_EQ(savedNames(), "000 S1 ");

    showSignals(1, "(4294967296,99.9999996) [0|100] \"\"");
    receive(frameOf(0x100, 0));
    receive(frameOf(0x100, 1));
    EXPECT_EQ(gauge<QProgressBar>("S0").text(), "100%");
}

TEST_F(Lamps, FollowZeroAndOneAgainstTheOnValue)
{
    showSignals(1, "(0.1,0) [0|1] \"\"");
    const auto& lamp = gauge<QPushButton>("S0");
    const auto after = [&](int raw) {
        receive(frameOf(0x100, raw));
        return lamp.text();
    };
    EXPECT_EQ((QStringList{after(20), after(-5), after(-10), after(17)}), (QStringList{"", "ON", "ON", "OFF"}));

    testkit::child<QComboBox>(window).setCurrentIndex(1);
    EXPECT_EQ(lamp.text(), "OFF");
    EXPECT_EQ(after(10), "ON");
    EXPECT_TRUE(lamp.styleSheet().contains("rgb(0,255,0)"));
    EXPECT_EQ(after(0), "OFF");
    EXPECT_TRUE(lamp.styleSheet().contains("rgb(240,240,240)"));
}

TEST_F(Thermometers, EightShowTheirRangeAndValue)
{
    showSignals(8, "(0.1,0) [-40|215] \"V\"");
    toggle("S8");
    EXPECT_EQ(tip(), "add is max");
    const auto& thermometer = gauge<Cthermometer>("S7");
    receive(frameOf(0x107, 125));
    EXPECT_EQ(thermometer.caption(), "DAVI:12.500V");
    EXPECT_EQ(std::pair(thermometer.minValue(), thermometer.maxValue()), std::pair(-40.0, 220.0));

    showSignals(1, "(1,0) [-1e30|4294967295] \"\"");
    EXPECT_EQ(gauge<Cthermometer>("S0").minValue(), -1e9);
    EXPECT_EQ(gauge<Cthermometer>("S0").maxValue(), 1e9);
}

} // namespace
