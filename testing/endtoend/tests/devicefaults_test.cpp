// The adapter or the chart program goes away while the analyser has everything going on at once.

#include "testing/endtoend/odometer.h"
#include "testing/endtoend/suite.h"
#include "testing/logkit/logkit.h"
#include "testing/simulator/simulator.h"

using namespace testkit;

namespace {

const QByteArray kEndlessSend = "[BaseSend0]\nFrames=1\nInterval=5\nTimes=1000000\nID=1963\nLen=1\nData=5A\n";
const QByteArray kTcpClient = "DevicePort=1\nChannelCount=1\n[F0]\nNetWorkModel=2\nLocalIP=127.0.0.1\nLocalPort=4002\n"
                              "DestIP=127.0.0.2\nDestPort=4001\n";
const QString kSendButton = "Channel 0/BaseSendWidget/m_pPushButtonSend";
const std::array kLogs{"first.blf", "second.asc"};

class BusyAnalyser : public testing::Test
{
protected:
    /// Both channels receive numbered frames and record them, and the first sends, with every tool window open.
    void getBusy(sim::Adapter& adapter, const QByteArray& deviceConfig = {})
    {
        writeFile("Config.ini", kUsbConfig + deviceConfig + kEndlessSend);
        installProgram("pid.xml");
        tarvel.emplace();
        tarvel->openDevice();
        tarvel->waitForText("statusText", "Device connected|TCP Connect:1");
        openWindowsThatGoWithTheDevice();
        for (const char* entry : {"Graph", "OBD-II", "J1939 Analysis", "J1939 Transmit", "TriggerSetting"})
            tarvel->choose(QString("Tarvelon/") + entry);
        for (int channel = 0; channel < int(kLogs.size()); ++channel) {
            tarvel->startRecording(channel, path(kLogs[channel]));
            traffic.push_back(adapter.stream(channel, {.perSecond = 500}, odometerFrame));
        }
        startSending(adapter);
        waitForFreshFrames();
    }

    void openWindowsThatGoWithTheDevice()
    {
        tarvel->openDbcView(0);
        for (const char* entry : {"DBCSend", "Charge", "SignleCatch", "MultipleCatch"})
            tarvel->choose(Tarvel::channel(0) + '/' + entry);
        tarvel->choose("Tarvelon/Merge");
    }

    void startSending(const sim::Adapter& adapter)
    {
        const std::size_t before = adapter.transmittedCount();
        tarvel->click(kSendButton);
        ASSERT_TRUE(eventually([&] { return adapter.transmittedCount() > before; }));
    }

    void stopSending()
    {
        tarvel->click("Channel 0/BaseSendWidget/m_pPushButtonStop");
        tarvel->waitUntilUsable(kSendButton);
    }

    /// Until both channels show frames that the adapter has yet to send. All before these must be in the logs.
    void waitForFreshFrames()
    {
        for (int channel = 0; channel < int(kLogs.size()); ++channel) {
            arrived[channel] = traffic[channel].sent();
            tarvel->waitForFrame(channel, arrived[channel]);
        }
    }

    void stopRecordings()
    {
        for (int channel = 0; channel < int(kLogs.size()); ++channel)
            tarvel->stopRecording(channel);
    }

    void close(std::initializer_list<const char*> windows)
    {
        for (const char* window : windows) {
            tarvel->close(window);
            tarvel->waitUntilGone(window);
        }
    }

    void closeWindowsThatHoldTheDevice() { close({"TriggerSettingDialog", "J1939view", "J1939transmit"}); }
    void closeWindowsThatOutliveTheDevice() { close({"SignalWindow", "OBDWidget"}); }

    void expectWholeRecordings() const
    {
        for (int channel = 0; channel < int(kLogs.size()); ++channel) {
            SCOPED_TRACE(kLogs[channel]);
            const LogTally log = tallyRecording(path(kLogs[channel]));
            EXPECT_GT(log.inSequence, arrived[channel]);
            EXPECT_EQ(log.inSequence, log.odometerFrames);
        }
        EXPECT_EQ(runPythonCan({"dump", path(kLogs[0])}).count('\n'), int(tallyRecording(path(kLogs[0])).frames));
        EXPECT_TRUE(readFile(kLogs[1]).endsWith("End Triggerblock\n"));
    }

    sim::Bus bus;
    std::optional<sim::UsbAdapter> usb;
    std::optional<sim::NetAdapter> net;
    std::vector<sim::Stream> traffic;
    std::array<std::uint64_t, kLogs.size()> arrived{};
    std::optional<Tarvel> tarvel;
};

TEST_F(BusyAnalyser, SurvivesUnpluggingAndOpensTheAdapterAgain)
{
    getBusy(usb.emplace(bus));
    usb->unplug();
    tarvel->waitForMessage("Device disconnection");
    tarvel->waitForMessage("Fail to send");
    tarvel->waitForMessage("Trigger Setting Windows not Close");
    tarvel->waitForText("statusText", "Device not connected");

    closeWindowsThatHoldTheDevice();
    stopRecordings();
    tarvel->closeDevice();
    expectWholeRecordings();

    usb->plugIn();
    tarvel->openDevice();
    startSending(*usb);
    waitForFreshFrames();
    stopSending();

    // With nothing to hold it the device closes by itself, but not under a dialog of one of its windows.
    openWindowsThatGoWithTheDevice();
    tarvel->click("DBCWidget/m_pButtonLoad");
    tarvel->waitUntilUsable("QFileDialog");
    usb->unplug();
    tarvel->waitForMessage("Device disconnection");
    tarvel->close("QFileDialog");
    tarvel->waitForText("FancyTab", "Open device");
    tarvel->waitUntilGone("DBCWidget");
    closeWindowsThatOutliveTheDevice();
    tarvel->exit();
    EXPECT_EQ(tarvel->takeMessages(), QStringList());
}

TEST_F(BusyAnalyser, SurvivesADroppedTcpLinkAndCarriesOnWhenItIsBack)
{
    getBusy(net.emplace(bus, sim::NetOptions{.address = "127.0.0.2"}), kTcpClient);
    net->switchOff();
    tarvel->waitForText("statusText", "TCP Connect:0");
    tarvel->waitForMessage("Fail to send");
    stopRecordings();
    expectWholeRecordings();

    net->switchOn();
    tarvel->waitForText("statusText", "TCP Connect:1");
    startSending(*net);
    waitForFreshFrames();

    // It also ends without a link.
    net->switchOff();
    tarvel->waitForMessage("Fail to send");
    closeWindowsThatHoldTheDevice();
    closeWindowsThatOutliveTheDevice();
    tarvel->exit();
    EXPECT_EQ(tarvel->takeMessages(), QStringList());
}

TEST_F(BusyAnalyser, ClosesTheDeviceOnlyOnceNothingWouldBeLost)
{
    getBusy(usb.emplace(bus));
    Grelda grelda(*tarvel);
    const auto expectRefusal = [this](const char* reason) {
        tarvel->click("FancyTab/Close device");
        tarvel->waitForMessage(reason);
        waitForFreshFrames();
    };
    expectRefusal("Trigger Setting Windows not Close");
    closeWindowsThatHoldTheDevice();
    expectRefusal("Please stop sending data first");
    stopSending();
    expectRefusal("Please stop real time preservation");
    stopRecordings();

    tarvel->closeDevice();
    tarvel->waitUntilGone("DBCWidget");
    EXPECT_TRUE(eventually([this] { return !usb->isOpen(); }));
    expectWholeRecordings();
    grelda.waitForText("linkTextLabel", "Not connected");
    grelda.exit();
    closeWindowsThatOutliveTheDevice();
    tarvel->exit();
    EXPECT_EQ(tarvel->takeMessages(), QStringList());
}

TEST_F(BusyAnalyser, OutlivesAKilledChartProgramAndFeedsTheNext)
{
    getBusy(usb.emplace(bus));
    for (int round = 0; round < 2; ++round) {
        Grelda grelda(*tarvel);
        grelda.waitForText("DataNumShow/m_valueEdit", R"(^[1-9]\d+\.000$)");
        grelda.kill();
        waitForFreshFrames();
    }

    // The recordings still run when the program is told to end.
    stopSending();
    closeWindowsThatHoldTheDevice();
    closeWindowsThatOutliveTheDevice();
    tarvel->exit();
    expectWholeRecordings();
    EXPECT_EQ(tarvel->takeMessages(), QStringList());
}

} // namespace
