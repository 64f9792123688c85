#include "tarvelon/channel/tests/channelfixture.h"

#include <QPushButton>

namespace {

constexpr quint32 anHour = 3'600'000;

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
    EXPECT_EQ(adapter.transmitted()[2].channel, channel);
    EXPECT_EQ(window->frameCounts().first, 10u);
    EXPECT_EQ(window->totalBusBits(), 10u * (57 + 16));
    EXPECT_EQ(hub.mergeFeed.frames.size(), 10);
    EXPECT_TRUE(testkit::waitFor([&] { return cell(9, column::Data).startsWith("11 22"); }));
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
    baseSend({.Interval = anHour, .Times = 2, .ID = 0x121}); // a sent frame fires nothing
    ASSERT_EQ(adapter.waitForTransmitted(1).size(), 1u);
    receive({sim::Frame::classic(0x223), sim::Frame::classic(0x123)});

    EXPECT_EQ(adapter.transmittedFrames(), (std::vector{sim::Frame::classic(0x121), sim::Frame::classic(0x55)}));
    EXPECT_TRUE(window->isSending());
}

TEST_F(Sending, ATriggerPausesTheDisplayAtItsFrame)
{
    startTrigger(TriggerSettingData::SendAndPause);
    adapter.inject(channel, std::vector{sim::Frame::classic(0x123), sim::Frame::classic(0x124)});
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
    startTrigger(TriggerSettingData::SendData, anHour);
    baseSend({.Interval = anHour, .Times = 2});
    window->onDBCSendDATA({{.sendTimes = 1, .sendInterval = anHour}}, TimedSend);
    adapter.inject(channel, sim::Frame::classic(0x123));
    ASSERT_EQ(adapter.waitForTransmitted(3).size(), 3u);

    window->stopAllThreads();
    EXPECT_FALSE(window->isSending());
    EXPECT_EQ(adapter.transmittedCount(), 3u);
}
