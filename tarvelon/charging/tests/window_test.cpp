#include "platform/os/language.h"
#include "tarvelon/charging/gbt27931widget.h"
#include "tarvelon/charging/indicators/batterywidget.h"
#include "tarvelon/charging/indicators/busstatusledwidget.h"
#include "tarvelon/charging/panes/chargehandshakewidget.h"
#include "tarvelon/charging/tests/frames.h"
#include "tarvelon/core/feeds.h"
#include "testing/qtkit/qtkit.h"
#include "widgets/digitaldashboardwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <random>

namespace {

using testkit::child;

class ChargingWindow : public testing::Test
{
protected:
    enum Tab { Handshake, Parameters, Charging, End, BatteryStatus, CellVoltages, Temperatures, Errors };

    ChargingWindow()
    {
        switchLanguage(os::Language::English);
        window = std::make_unique<GBT27931Widget>(1, feed);
        window->show();
        lampTimer().stop();
    }

    ~ChargingWindow() override { switchLanguage(os::Language::English); }

    static void switchLanguage(os::Language language)
    {
        os::setLanguage(language);
        QCoreApplication::processEvents();
    }

    /// Returns when the frames have gone through the reader and are shown.
    void play(const sim::ChargingScript::Stage& stage)
    {
        constexpr unsigned int kMarkerId = 0x123;
        bool done = false;
        const QObject listener;
        QObject::connect(window.get(), &GBT27931Widget::ProcessData, &listener,
                         [&](int, const QByteArray&, unsigned int id) { done = id == kMarkerId; });
        for (const sim::Frames& frames : stage) {
            for (const sim::Frame& frame : frames)
                feed.frames.push(received(frame));
        }
        feed.frames.push(received(sim::Frame::classic(kMarkerId)));
        ASSERT_TRUE(testkit::waitFor([&] { return done; }));
    }

    void send(std::uint16_t pgn, const char* hex)
    {
        const QByteArray bytes = QByteArray::fromHex(hex);
        play({sim::fromBattery(pgn, {bytes.begin(), bytes.end()})});
    }

    QTabWidget& tabs() { return child<QTabWidget>(*window); }
    QWidget& page(Tab tab) { return *tabs().widget(tab); }
    QTimer& lampTimer() { return child<QTimer>(child<ChargeHandshakeWidget>(*window)); }
    BatteryWidget& battery() { return child<BatteryWidget>(*window); }
    double dial(const QString& name)
    {
        return child<DigitalDashboardWidget>(*window, "m_pWidgetTotal" + name).currentValue();
    }
    QString text(const QString& name) { return child<QLineEdit>(*window, "m_pLineEdit" + name).text(); }

    /// The first boxes of a tab, column by column.
    QString boxes(Tab tab, int count = -1)
    {
        QStringList texts;
        for (const QLineEdit* box : page(tab).findChildren<QLineEdit*>())
            texts << box->text();
        return texts.mid(0, count).join('|');
    }

    /// A letter for each lamp as it is drawn: Green, Red or '-' for gray.
    QString lamps(Tab tab)
    {
        QString letters;
        for (BusStatusLEDWidget* led : page(tab).findChildren<BusStatusLEDWidget*>()) {
            const QColor color = led->grab().toImage().pixelColor(6, 6);
            letters += color.saturation() < 50 ? '-' : color.green() > color.red() ? 'G' : 'R';
        }
        return letters;
    }

    QStringList rows(Tab tab)
    {
        QStringList lines;
        const auto& table = child<QTableWidget>(page(tab));
        for (int row = 0; row < table.rowCount(); ++row)
            lines << table.item(row, 0)->text() + ' ' + table.item(row, 1)->text() + ' ' + table.item(row, 2)->text();
        return lines;
    }

    FrameFeed feed;
    std::unique_ptr<GBT27931Widget> window;
};

TEST_F(ChargingWindow, FollowsAConversationThroughEveryPane)
{
    const sim::ChargingScript script;
    EXPECT_EQ(lamps(Handshake), "---");
    play(script.handshake);
    EXPECT_EQ(lamps(Handshake), "GG-");
    play(script.recognition);
    EXPECT_EQ(lamps(Handshake), "GGG");
    EXPECT_EQ(boxes(Handshake), "V1.1|20417|SZX|Ternary material battery|150|355.2|DEMO|0042|2023-5-10|312|Car own|"
                                "LDEM0EV12P0000042|2024-9-18 7");

    play(script.configuration);
    EXPECT_EQ(boxes(Parameters), "4.2|-200|53.3|403.2|55|35|349.4|750|200|-250|-2.5|2025-6-1 8:5:9");
    EXPECT_EQ(lamps(Parameters), "GG");
    EXPECT_EQ(battery().value(), 35);
    EXPECT_EQ(dial("Voltage"), 0);
    EXPECT_EQ(text("SysOpeMode"), "");

    play(script.firstCharge);
    EXPECT_EQ(boxes(Charging, 13), "403.2|-125|Constant current charge|363.8|-124.6|3.8|1|50|30|364.4|-124.6|15|Allow");
    EXPECT_EQ(dial("Voltage"), 363.8);
    EXPECT_EQ(dial("Current"), -124.6);
    EXPECT_EQ(text("SysOpeMode"), "Charging");
    EXPECT_EQ(text("BMSClock"), "00:30:00");
    EXPECT_TRUE(battery().isCharging());
    EXPECT_EQ(boxes(BatteryStatus), "6|30|4|27|11");
    EXPECT_EQ(lamps(BatteryStatus), "GGGGGGG");
    EXPECT_EQ(rows(CellVoltages).last(), "96 8 3.78");
    EXPECT_EQ(rows(Temperatures).last(), "16 15 27");

    play(script.timeOut);
    EXPECT_EQ(lamps(Errors), "GGGGRGGGGGGRGG");
    EXPECT_EQ(text("SysOpeMode"), "Charging failure");
    EXPECT_FALSE(battery().isCharging());

    play(script.secondCharge);
    play(script.stop);
    EXPECT_TRUE(battery().isCharging());
    EXPECT_TRUE(text("BMSStopReason").startsWith("Achieve the required SOC target values;"));
    EXPECT_EQ(text("ChargerStopReason"), "normal;normal;normal;BMS suspension");

    play(script.statistics);
    EXPECT_EQ(boxes(End), "80|4.1|4.08|36|33|45|24.6|20417");
    EXPECT_EQ(text("SysOpeMode"), "End of charging");
    EXPECT_EQ(battery().value(), 80);
    EXPECT_FALSE(battery().isCharging());
}

TEST_F(ChargingWindow, ShowsEdgeValues)
{
    const struct {
        std::uint16_t pgn;
        const char* bytes;
        const char* box;
        const char* text;
    } cases[] = {
        {0x2600, "02 03 01", "ProtocolVer", "V259.2"},
        {0x0100, "00 FFFFFFFF 414243", "ChargeNum", "4294967295"},
        {0x1D00, "0000 7800 FFFFFFFF", "ChargeSN", "4294967295"},
        {0x0600, "0000 A00F 0000 0000 00 0000 0000", "MaxAllowCurrent", "0"},
        {0x0600, "0000 0000 0000 0000 00 0000 0000", "MaxAllowCurrent", "-400"},
        {0x0700, "30 59 23 31 12 20 23", "Time", "2023-12-31 23:59:30"},
        {0x0800, "0000 0000 7017 0000", "MaxOutputCurrent", "200"},
        {0x1000, "4C1D 230F 01", "ChargeModel", "Constant voltage charge"},
        {0x1000, "0000 0000", "CurrentDemand", "-12.5"}, // too short, so the last one stays
        {0x1100, "0000 0000 4A41 00 5802", "MaxVoltage", "3.3"},
        {0x1100, "0000 0000 4A41 00 5802", "Number", "4"},
        {0x1100, "0000 0000 4A41 00 5802", "BMSClock", "10:00:00"},
        {0x1200, "0000 0000 0000 FC", "AllowCharge", "Pause"},
        {0x1300, "00 C8 00 28 00 00 00", "MaxMonomerTemperature", "150"},
        {0x1300, "00 C8 00 28 00 00 00", "MinMonomerTemperature", "-10"},
        {0x1900, "E4 0000 00", "BMSStopReason",
         "The required SOC target value is not met;Reach the total voltage set value;"
         "The unit voltage set value is not trusted;Charger abort is not credible"},
        {0x1900, "00 0540 00", "BMSStopFaultCause",
         "insulation fault ;Output connector over-temperature fault;BMS original, output connector is normal;"
         "Charging connector is normal;Battery pack temperature is normal;High voltage relay normal;"
         "The voltage at monitoring point 2 is normal;Other fault"},
        {0x1900, "00 0000 00", "BMSStopErrorCause", "The current normal;The voltage is normal"},
        {0x1900, "00 0000 01", "BMSStopErrorCause", ";The current exceeds the demand value;The voltage is normal"},
        {0x1A00, "00 8154 00", "ChargerStopFaultCause",
         ";The charger is overheated;The charger is connected properly;The internal temperature of the charger is "
         "normal;The amount of electricity required is not credible;normal;Other fault"},
        {0x1A00, "00 0000 04", "ChargerStopErrorCause", "The current matching;Abnormal voltage"},
    };
    for (const auto& example : cases) {
        send(example.pgn, example.bytes);
        EXPECT_EQ(text(example.box), example.text) << example.box;
    }
    const auto& number = child<QLineEdit>(*window, "m_pLineEditChargeSN");
    EXPECT_GT(number.width(), number.fontMetrics().horizontalAdvance(number.text()));
}

TEST_F(ChargingWindow, NamesTheBatteryAndKeepsZeroBytesInItsTexts)
{
    sim::Bytes brm(49);
    for (const auto& [code, name] : {std::pair(255, "Other battery"), {9, ""}, {1, "Lead-acid battery"}, {0, ""}}) {
        brm[3] = code;
        play({sim::fromBattery(0x0200, brm)});
        EXPECT_EQ(text("BatteryType"), name);
    }
    EXPECT_EQ(text("BatteryPR"), "Lease");
    EXPECT_EQ(text("VIN"), QString(17, QChar(0)));
}

TEST_F(ChargingWindow, GaugesKeepTheirValueBeyondTheirScale)
{
    send(0x1100, "401F 0000 0000 64 0000");
    send(0x1100, "BB1F 0000 0000 65 0000");
    EXPECT_EQ(text("VoltageMeasure"), "812.3");
    EXPECT_EQ(dial("Voltage"), 800);
    EXPECT_EQ(battery().value(), 100);
}

TEST_F(ChargingWindow, LightsEachLampFromItsOwnBits)
{
    const struct {
        std::uint16_t pgn;
        const char* bytes;
        Tab tab;
        const char* lamps;
    } cases[] = {
        {0x0100, "AA 00000000 000000", Handshake, "--G"},
        {0x0100, "00 00000000 000000", Handshake, "---"},
        {0x0900, "AA", Parameters, "G-"},
        {0x0A00, "AA", Parameters, "GG"},
        {0x0900, "FF", Parameters, "-G"},
        {0x1300, "0000000000 24 01", BatteryStatus, "GR-GRGR"},
        {0x1300, "0000000000 7F 2B", BatteryStatus, "GR-RR-R"},
        {0x1300, "0000000000 FF 1F", BatteryStatus, "GR-RR-G"},
        {0x1E00, "04 02 09 00", Errors, "GR-GR-G-------"},
        {0x1E00, "0F 07 0F 01", Errors, "GR-RR-R-------"},
        {0x1F00, "01 08 21 00", Errors, "GR-RR-RRG-RG-G"},
    };
    for (const auto& example : cases) {
        send(example.pgn, example.bytes);
        EXPECT_EQ(lamps(example.tab), example.lamps) << example.bytes;
    }
}

TEST_F(ChargingWindow, HandshakeLampsGoOutByThemselves)
{
    const ChargeHandshakeWidget untouched;
    EXPECT_TRUE(child<QTimer>(untouched).isActive());
    EXPECT_EQ(child<QTimer>(untouched).interval(), 2000);

    const sim::ChargingScript script;
    play(script.handshake);
    play(script.recognition);
    lampTimer().start(0);
    EXPECT_TRUE(testkit::waitFor([&] { return lamps(Handshake) == "--G"; }));
}

TEST_F(ChargingWindow, TheFirstListDecidesATablesRows)
{
    send(0x1500, "");
    send(0x1500, "4511 9011 4B21");
    EXPECT_EQ(rows(CellVoltages), QStringList({"1 1 3.25", "2 1 4", "3 2 3.31"}));
    send(0x1500, "4A51 FF");
    EXPECT_EQ(rows(CellVoltages), QStringList({"1 1 3.3", "2 1 2.55", "3 2 3.31"}));

    send(0x1600, "00 32");
    EXPECT_EQ(rows(Temperatures), QStringList({"1 0 -50", "2 1 0"}));
    send(0x1600, "50 FF 01 02");
    EXPECT_EQ(rows(Temperatures), QStringList({"1 0 30", "2 1 205"}));
}

TEST_F(ChargingWindow, ALanguageChangeRenamesTheFrameAndResizesTheLabelsWithoutCuttingThem)
{
    const auto expectWholeLabels = [&] {
        for (const QLabel* label : window->findChildren<QLabel*>())
            EXPECT_LT(label->fontMetrics().tightBoundingRect(label->text()).right(), label->maximumWidth())
                << label->text().toStdString();
    };
    const auto layout = [&] {
        return std::vector{window->minimumWidth(),
                           window->findChild<QLabel*>("label_3", Qt::FindDirectChildrenOnly)->width(),
                           child<QLabel>(page(Handshake)).width(),
                           child<QLabel>(page(Parameters), "label_8").width(),
                           child<QLabel>(page(End)).width(),
                           child<QLabel>(page(Errors)).width()};
    };
    expectWholeLabels();
    switchLanguage(os::Language::Chinese);
    expectWholeLabels();
    EXPECT_EQ(window->windowTitle(), "GBT27930-2015 协议解析");
    EXPECT_EQ(tabs().tabText(CellVoltages), "单体电压");
    EXPECT_EQ(tabs().tabText(Errors), "Error message");
    send(0x1A00, "00 0000 04");
    EXPECT_EQ(text("ChargerStopErrorCause"), "电流匹配;电压异常");

    window.reset();
    window = std::make_unique<GBT27931Widget>(1, feed);
    expectWholeLabels();
    EXPECT_EQ(layout(), std::vector({700, 70, 85, 100, 105, 220}));
    switchLanguage(os::Language::English);
    expectWholeLabels();
    EXPECT_EQ(layout(), std::vector({1180, 120, 170, 160, 160, 371}));
}

TEST_F(ChargingWindow, SurvivesRandomFrames)
{
    std::mt19937 random(27930);
    const auto randomBytes = [&](std::size_t limit) {
        sim::Bytes bytes(random() % (limit + 1));
        std::ranges::generate(bytes, std::ref(random));
        return bytes;
    };
    sim::ChargingScript::Stage stage;
    for (int round = 0; round < 1500; ++round) {
        const std::uint16_t pgn = random() % 0x28 << 8;
        sim::Frames frames = sim::fromBattery(pgn, randomBytes(round % 20 == 0 ? 1785 : 60));
        if (round % 2 == 0)
            frames[random() % frames.size()].data[random() % 3] = random();
        for (const std::uint32_t key : {0xEB00u, 0xEC00u, std::uint32_t(pgn)})
            frames.insert(frames.begin() + random() % frames.size(),
                          sim::Frame::fd(0x1C0056F4 | key << 8, randomBytes(64)));
        stage.push_back(frames);
    }
    play(stage);
    play(sim::ChargingScript().statistics);
    EXPECT_EQ(boxes(End), "80|4.1|4.08|36|33|45|24.6|20417");
}

} // namespace
