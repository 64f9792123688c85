#include "tarvelon/channel/tests/channelfixture.h"
#include "testing/logkit/logkit.h"

#include <QPushButton>

namespace {

constexpr quint32 kAnHour = 3'600'000;

class Sending : public ChannelWindowTest
{
protected:
    void SetUp() override
    {
        ChannelWindowTest::SetUp();
        window->setProtocolIndex(ovix::ProtocolFdBrs);
    }

    ~Sending() override { g_bTriggerStarted = false; }

    void baseSend(const BaseSendParam& param)
    {
        window->setBaseSendParam(param);
        testkit::click(
            testkit::child<QPushButton>(testkit::child<QWidget>(*window, "BaseSendWidget"), "m_pPushButtonSend"));
    }

    [[nodiscard]] bool waitUntilIdle()
    {
        return testkit::waitFor([this] { return !window->isSending(); });
    }

    /// Exchanges the USB adapter for one on the network.
    void connectTo(sim::NetAdapter& remote, ovix::NetMode mode)
    {
        constexpr int kTwoChannelLanType = 4;
        window.reset();
        ASSERT_TRUE(driver->loadLibrary(kTwoChannelLanType) && driver->openDevice(kTwoChannelLanType, 0));
        IP_Info addresses{
            .workMode = mode, .localIp = "127.0.0.1", .localPort = 4002, .destinationPort = remote.port()};
        remote.address().copy(addresses.destinationIp, sizeof addresses.destinationIp);
        driver->setNetworkAddresses(addresses);
        for (int i = 0; i <= kChannel; ++i)
            ASSERT_TRUE(driver->initChannel(i, {}) && driver->startChannel(i));
        ASSERT_TRUE(mode == ovix::NetUdp || testkit::waitFor([this] { return driver->tcpConnectionCount() > 0; }));
        openWindow();
        window->setProtocolIndex(ovix::ProtocolFdBrs);
    }

    /// Answers 0x120 to 0x12F with 0x55.
    void startTrigger(TriggerSettingData::Effect effect, quint32 pauseAfterAnswer = 0)
    {
        using Entry = TriggerSettingData;
        g_bTriggerStarted = true;
        window->setTriggerSetting(
            {{{.nFlage = Entry::Identifier, .nOperation = Entry::And, .Value = 0x120, .nOperationValue = 0x7F0},
              {.nFlage = Entry::Action, .nAction = effect}}},
            {{0, {{.id = 0x55, .sendTimes = 1, .sendInterval = pauseAfterAnswer}}}});
    }
};

} // namespace

TEST_F(Sending, ABasicSendReachesTheAdapterTheTableAndTheCounters)
{
    window->setBusLoadCounting(true);
    hub.mergeFeed.open = true;
    baseSend({.Frames = 3, .Times = 10, .ID = 0x7FE, .IDIncrease = 1, .Len = 2, .Data = "11 22"});
    ASSERT_TRUE(waitUntilIdle());

    EXPECT_EQ(adapter.packetSizes(), (std::vector{3, 3, 3, 1}));
    EXPECT_EQ(adapter.transmitted()[2].frame, sim::Frame::classic(0, {0x11, 0x22}));
    EXPECT_EQ(adapter.transmitted()[2].channel, kChannel);
    EXPECT_EQ(window->frameCounts().first, 10u);
    EXPECT_EQ(window->totalBusBits(), 10u * (57 + 16));
    EXPECT_EQ(hub.mergeFeed.frames.size(), 10);
    EXPECT_TRUE(testkit::waitFor([&] { return cell(9, column::Data).startsWith("11 22"); }));
}

TEST_F(Sending, FullCallsOfEveryKindReachANetworkAdapter)
{
    for (const auto& [role, mode] :
         {std::pair{sim::Role::TcpServer, ovix::NetTcpClient}, {sim::Role::Udp, ovix::NetUdp}}) {
        sim::NetAdapter remote(bus, {.role = role, .targets = {{"127.0.0.1", 4002}}});
        ASSERT_NO_FATAL_FAILURE(connectTo(remote, mode));
        std::vector<sim::Frame> expected;

        baseSend({.Frames = 50, .Times = 51, .ID = 0x100, .IDIncrease = 1, .Len = 2, .Data = "11 22"});
        ASSERT_TRUE(waitUntilIdle());
        for (quint32 i = 0; i < 51; ++i)
            expected.push_back(sim::Frame::classic(0x100 + i, {0x11, 0x22}));

        baseSend({.FrameType = 1,
                  .Protocol = 2,
                  .Frames = 16,
                  .Times = 17,
                  .ID = 0x18FF0001,
                  .Len = 64,
                  .Data = QString(128, 'A')});
        ASSERT_TRUE(waitUntilIdle());
        expected.insert(expected.end(), 17, sim::Frame::fdBrs(0x18FF0001, sim::Bytes(64, 0xAA)));

        pipeline().toolFeeds.dbcTransmitOpen = true;
        window->onDBCSendDATA(
            {{.id = 0x18FEF100, .frameType = 1, .sendTimes = 1, .dataLen = 9, .strData = "010203040506070809"}},
            SequentialSend);
        ASSERT_TRUE(waitUntilIdle());
        expected.push_back(sim::Frame::classic(0x18ECFF00, {32, 9, 0, 2, 0xFF, 0xF1, 0xFE, 0}));
        expected.push_back(sim::Frame::classic(0x18EBFF00, {1, 1, 2, 3, 4, 5, 6, 7}));
        expected.push_back(sim::Frame::classic(0x18EBFF00, {2, 8, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

        ASSERT_EQ(remote.waitForTransmitted(expected.size()).size(), expected.size());
        EXPECT_EQ(remote.transmittedFrames(), expected);
        EXPECT_EQ(remote.transmitted().back().channel, kChannel);
        EXPECT_EQ(remote.packetSizes(), (std::vector{50, 1, 16, 1, 1, 1, 1}));
        EXPECT_EQ(dialogs.takeMessages(), QStringList{});
    }
}

TEST_F(Sending, BasicAndJ1939SendsReachARunningRecording)
{
    auto& recordSwitch = testkit::child<SwitchButton>(*window, "realTimeSaveSwitch");
    for (const QString format : {"CSV", "ASC", "BLF"}) {
        const QString name = "sent." + format;
        pipeline().clear();
        dialogs.chooseFile(testkit::path(name), format);
        testkit::click(recordSwitch);
        ASSERT_TRUE(testkit::waitFor([this] { return window->isRealTimeSaving(); }));

        baseSend({.Frames = 2, .Times = 3, .ID = 0x100, .IDIncrease = 1, .Len = 1, .Data = "11"});
        ASSERT_TRUE(waitUntilIdle());
        window->J939Send(1, 0, 2, kChannel, {.id = 0x18FEF100 | ovix::ExtendedBit, .length = 1, .data = {0x22}});
        ASSERT_TRUE(testkit::waitFor([this] { return window->frameCounts().first == 5; }));
        testkit::click(recordSwitch);
        ASSERT_TRUE(testkit::waitFor([this] { return !window->isRealTimeSaving() && !window->isCompletingFile(); }));

        QStringList recorded;
        for (const LogEntry& entry : testkit::readLog(name))
            recorded.append(QString::asprintf("%x:%x", entry.frame.idWord, entry.frame.data[0]));
        EXPECT_EQ(recorded.join(' '), "100:11 101:11 102:11 58fef100:22 58fef100:22") << qPrintable(format);
    }
}

TEST_F(Sending, ARefusalIsReported)
{
    adapter.failTransmit();
    baseSend({.Times = 1});
    EXPECT_TRUE(dialogs.waitForMessage("Fail to send"));
    EXPECT_FALSE(window->isSending());
    EXPECT_EQ(window->frameCounts().first, 0u);
}

TEST_F(Sending, ATriggerAnswersBesideARunningSend)
{
    startTrigger(TriggerSettingData::SendData);
    baseSend({.Interval = kAnHour, .Times = 2, .ID = 0x121}); // a sent frame fires nothing
    ASSERT_EQ(adapter.waitForTransmitted(1).size(), 1u);
    receive({sim::Frame::classic(0x223), sim::Frame::classic(0x123)});

    EXPECT_EQ(adapter.transmittedFrames(), (std::vector{sim::Frame::classic(0x121), sim::Frame::classic(0x55)}));
    EXPECT_TRUE(window->isSending());
}

TEST_F(Sending, ATriggerPausesTheDisplayAtItsFrame)
{
    startTrigger(TriggerSettingData::SendAndPause);
    adapter.inject(kChannel, std::vector{sim::Frame::classic(0x123), sim::Frame::classic(0x124)});
    ASSERT_TRUE(testkit::waitFor([&] { return pipeline().state.displayPaused.load(); }));
    EXPECT_EQ(window->frameCounts(), std::pair(1u, 1u));
}

TEST_F(Sending, ALongMessageGoesToAPeerThatAnswersOnTheBus)
{
    bus.onFrame([](const sim::Frame& frame, sim::Node& node) {
        if (frame.id == 0x18EC1020)
            node.send(sim::Frame::classic(0x1CEC2010, {17, 2, 1, 0xFF, 0xFF, 0x00, 0xEF, 0x00}));
    });
    pipeline().toolFeeds.dbcTransmitOpen = true;
    window->onDBCSendDATA({{.id = 0x18EF1020,
                            .frameType = 1,
                            .protocol = 1,
                            .sendTimes = 1,
                            .dataLen = 100,
                            .strData = QString(200, '7')}},
                          SequentialSend);
    ASSERT_TRUE(waitUntilIdle());

    const std::vector<sim::Frame> sent = adapter.transmittedFrames();
    ASSERT_EQ(sent.size(), 3u);
    sim::Bytes first(64, 0x77);
    first[0] = 1;
    EXPECT_EQ(sent[1], sim::Frame::fd(0x18EB1020, first));
}

TEST_F(Sending, StoppingTheThreadsCutsEveryPauseShort)
{
    startTrigger(TriggerSettingData::SendData, kAnHour);
    baseSend({.Interval = kAnHour, .Times = 2});
    window->onDBCSendDATA({{.sendTimes = 1, .sendInterval = kAnHour}}, TimedSend);
    adapter.inject(kChannel, sim::Frame::classic(0x123));
    ASSERT_EQ(adapter.waitForTransmitted(3).size(), 3u);

    window->stopAllThreads();
    EXPECT_FALSE(window->isSending());
    EXPECT_EQ(adapter.transmittedCount(), 3u);
}
