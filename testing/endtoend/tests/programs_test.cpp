// Each shipped program does its job, in a process of its own.

#include "testing/endtoend/odometer.h"
#include "testing/endtoend/suite.h"
#include "testing/simulator/simulator.h"

using namespace testkit;

namespace {

class Programs : public testing::Test
{
protected:
    Programs() { writeFile("Config.ini", kUsbConfig); }

    sim::Bus bus;
};

TEST_F(Programs, TheMainRoadLeadsFromTheAdapterToTheLogTheDbcViewAndTheChart)
{
    constexpr std::uint64_t kFrameCount = 3000;
    sim::UsbAdapter adapter(bus);
    Tarvel tarvel;
    tarvel.openDevice();
    Grelda grelda(tarvel);
    // Frames reach the chart only once the analyser has taken its request.
    sim::Stream probe = adapter.stream(0, {.perSecond = 100}, [](auto) { return odometerFrame(7); });
    grelda.waitForOdometer(7);
    probe.stop();
    tarvel.waitForText("m_pLabelRecCount", QString("^%1$").arg(probe.sent()));
    tarvel.choose("Channel 0/Clear");

    tarvel.startRecording(0, path("drive.blf"));
    tarvel.openDbcView(0);
    adapter.stream(0, {.perSecond = 2000, .count = kFrameCount}, odometerFrame).wait();
    tarvel.waitForText("m_pLabelRecCount", "^3000$");
    tarvel.waitForText("Channel 0/m_pTableWidgetDatas", "18FF1017.*F8 26 09 00");
    tarvel.waitForOdometer(kFrameCount - 1);
    grelda.waitForOdometer(kFrameCount - 1);

    // What the second channel sends comes over the bus to the first: third gear.
    tarvel.type("Channel 1/BaseSendWidget/m_pLineEditID", "120");
    tarvel.select("Channel 1/BaseSendWidget/m_pComboBoxDataLen", "4");
    tarvel.type("Channel 1/BaseSendWidget/m_pLineEditData", "33000000");
    tarvel.click("Channel 1/BaseSendWidget/m_pPushButtonSend");
    tarvel.waitForText("m_pTreeWidgetMessage", R"(Gear\|.*Third)");
    grelda.waitForText("DataNumShow/m_valueEdit", R"(^3\.000$)");
    const std::vector<sim::Transmission> sent = adapter.transmitted();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].channel, 1);
    EXPECT_EQ(sent[0].frame.id, 0x120u);
    EXPECT_EQ(sent[0].frame.bytes(), (sim::Bytes{0x33, 0, 0, 0}));

    tarvel.exit();
    EXPECT_FALSE(adapter.isStarted(0));
    const LogTally log = tallyRecording(path("drive.blf"));
    EXPECT_EQ(log.inSequence, kFrameCount);
    EXPECT_EQ(log.frames, kFrameCount + 1);

    grelda.waitForText("linkTextLabel", "Not connected");
    grelda.exit();
    EXPECT_EQ(tarvel.takeMessages() + grelda.takeMessages(), QStringList());
}

TEST_F(Programs, HollinFindsANetworkAdapterAndChangesItsBitRate)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    sim::NetAdapter adapter(bus);
    Tarvel tarvel;
    Program hollin("Hollin", [&] { tarvel.choose("Tarvelon/Hollin"); });
    tarvel.exit();

    hollin.click("m_pSearch");
    hollin.waitForText("m_pDeviceListWidget", QString::fromStdString(adapter.address()));
    hollin.waitUntilGone("WaitDialog");
    hollin.openFirstRow("m_pDeviceListWidget");
    hollin.select("QTreeWidget/QComboBox", "250K");
    hollin.click("m_pCommit");
    hollin.waitForMessage("Commint complete");
    EXPECT_EQ(adapter.settings(0).arbitrationTiming, 0x00090C01u);
    hollin.close("Quessa");
    hollin.waitForCleanExit();
}

TEST_F(Programs, TemborWritesAnOfflineSendListIntoAUsbAdapter)
{
    sim::UsbAdapter adapter(bus);
    Tarvel tarvel;
    Program tembor("Tembor", [&] { tarvel.choose("Tarvelon/Tembor"); });
    tarvel.exit();

    tembor.click("Connect");
    tembor.click("pushButton_3");
    tembor.chooseFile(
        writeFile("list.txt", R"({"CANParam": [], "SendType": 0, "Tembors": ["0, 123, 0, 0, 1, 1, 100, 2, 11 22"]})"));
    tembor.click("pushButton_5");
    tembor.waitForMessage("Set off data successful");
    tembor.click("m_pWidgetOfflineModeState");
    EXPECT_TRUE(eventually([&] { return adapter.offline().offlineMode; }));
    ASSERT_EQ(adapter.offline().frames.size(), 1u);
    EXPECT_EQ(adapter.offline().frames[0].frame.id, 0x123u);
    EXPECT_EQ(adapter.offline().frames[0].frame.bytes(), (sim::Bytes{0x11, 0x22}));
    tembor.close("Tembor");
    tembor.waitForCleanExit();
}

TEST_F(Programs, KessinCalculatesABitTiming)
{
    Tarvel tarvel;
    Program kessin("Kessin", [&] { tarvel.choose("Tarvelon/BTR Calculator"); });
    tarvel.exit();

    kessin.type("m_pGroupBoxArbitration/m_pLineEditBaudrate", "250");
    kessin.click("m_pushButtonCalculate");
    kessin.waitForText("m_pTableWidgetArbitration", R"(^0x001D0500\|29\|5\|0\|87\.5%\|250\.00\|)");
    kessin.close("Kessin");
    kessin.waitForCleanExit();
}

} // namespace
