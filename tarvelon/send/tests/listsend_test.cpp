#include "tarvelon/send/tests/sendfixture.h"

namespace {

class ListSend : public SendTest
{
protected:
    ListSend() { channel.feeds.dbcTransmitOpen = true; }

    static TaskData longMessage(quint32 id, int size)
    {
        return {.id = id, .frameType = 1, .sendTimes = 1, .dataLen = quint16(size), .strData = QString(2 * size, '5')};
    }

    void answer(quint32 id, quint8 control)
    {
        channel.feeds.dbcTransmit.push({.idWord = id, .length = 8, .data = {control}});
    }
};

} // namespace

TEST_F(ListSend, RulesCarryOverFromPassToPass)
{
    const std::vector<TaskData> tasks{
        {.id = 0x7FF, .sendTimes = 2, .idRule = 1, .dataRule = 2, .dataLen = 2, .strData = "11 FF 33"},
        {.id = 9, .sendTimes = 0},
        {.id = 5, .frameType = 1, .frameFormat = 1, .sendTimes = 1, .sendInterval = 1}};
    control.onBegainTaskSend(tasks, SequentialSend);
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sentTexts(), (QStringList{"7FF:11 FF", "0:11 00", "60000005:"}));
    EXPECT_EQ(channel.recorded.size(), 0);

    control.onBegainTaskSend(tasks, CyclicSend);
    ASSERT_TRUE(waitForSent(9));
    control.stopSending();
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sentTexts().mid(3, 5), (QStringList{"7FF:11 FF", "0:11 00", "60000005:", "1:11 01", "2:11 02"}));
}

TEST_F(ListSend, TimedTasksRunSideBySideAndFailTogether)
{
    control.onBegainTaskSend(
        {{.id = 1, .sendTimes = 4, .sendInterval = kAnHour}, {.id = 2, .sendTimes = 1, .sendInterval = 1}}, TimedSend);
    ASSERT_TRUE(testkit::waitFor([&] { return channel.sentTexts().count("1:") >= 4 && channel.counted > 20; }));
    channel.callsUntilRefusal = 0;
    ASSERT_EQ(result(), SendFailed);
    EXPECT_EQ(channel.sentTexts().count("1:"), 4);
}

TEST_F(ListSend, AnEmptyCyclicListWaitsForStopAndAnUnknownModeEndsAtOnce)
{
    control.onBegainTaskSend({}, CyclicSend);
    EXPECT_FALSE(testkit::waitFor([&] { return !results.empty(); }, 50ms));
    control.stopSending();
    EXPECT_EQ(result(), SendEnded);

    control.onDBCSendDATA({{.sendTimes = 1}}, 3);
    EXPECT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sent.size(), 0);
}

TEST_F(ListSend, DbcListsQueueWithoutRulesAndObeyStop)
{
    control.onDBCSendDATA({{.id = 1, .sendTimes = 2, .sendInterval = 5, .idRule = 1}}, SequentialSend);
    control.onDBCSendDATA({{.id = 2, .sendTimes = 2, .sendInterval = kAnHour}}, SequentialSend);
    control.onDBCSendDATA({{.id = 3, .sendTimes = 1}}, SequentialSend);
    ASSERT_TRUE(waitForSent(3));
    control.stopSending();
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sentTexts(), (QStringList{"1:", "1:", "2:"}));
    EXPECT_EQ(hub.mergeFeed.frames.size(), 0);
}

TEST_F(ListSend, ALongBroadcastGoesOutAsAnnouncementAndPackets)
{
    control.onDBCSendDATA({longMessage(0x18FEF100, 9)}, SequentialSend);
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sentTexts(), (QStringList{"D8ECFF00:20 09 00 02 FF F1 FE 00", "D8EBFF00:01 55 55 55 55 55 55 55",
                                                "D8EBFF00:02 55 55 FF FF FF FF FF"}));
    const auto sent = channel.sent.takeAll();
    EXPECT_GE(sent[1].time - sent[0].time, 50ms);
    EXPECT_GE(sent[2].time - sent[1].time, 20ms);

    channel.feeds.dbcTransmitOpen = false;
    control.onDBCSendDATA({longMessage(0x18FEF100, 9)}, SequentialSend);
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sent.size(), 1);
}

TEST_F(ListSend, APeerMustClearTheTransfer)
{
    answer(0x1CEC2010, j1939::ClearToSend); // left from an earlier transfer
    control.onDBCSendDATA({longMessage(0x18EF1020, 20)}, SequentialSend);
    ASSERT_TRUE(waitForSent(1));
    answer(0x1CEC2011, j1939::ClearToSend); // from another node
    ASSERT_EQ(result(), SendFailed);
    EXPECT_EQ(channel.sentTexts(), QStringList{"D8EC1020:10 14 00 03 FF 00 EF 00"});

    control.onDBCSendDATA({longMessage(0x18EF1020, 20)}, SequentialSend);
    ASSERT_TRUE(testkit::eventually([&] { return channel.sent.size() == 2; }));
    answer(0x1CEC2010, j1939::ClearToSend);
    answer(0x1CEC2010, j1939::EndOfMessageAck);
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sent.size(), 5);
}

TEST_F(ListSend, AnOversizedPayloadFailsBeforeAnythingIsSent)
{
    control.onDBCSendDATA({longMessage(0x18FEF100, 1786)}, SequentialSend);
    EXPECT_EQ(result(), SendFailed);
    EXPECT_EQ(channel.sent.size(), 0);
}

TEST_F(ListSend, TimedTransfersTakeTurns)
{
    std::vector tasks{longMessage(0x18FEF101, 14), longMessage(0x18FEF102, 14)};
    tasks[0].sendInterval = tasks[1].sendInterval = kAnHour;
    control.onDBCSendDATA(tasks, TimedSend);
    ASSERT_TRUE(waitForSent(6));
    const auto sent = channel.sent.snapshot();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(quint8(sent[i].record.id), quint8(sent[i / 3 * 3].record.id));
}

TEST_F(ListSend, AFiredListNeitherBeginsNorEndsASend)
{
    control.onBegainTaskSend({{.id = 1, .sendTimes = 1, .sendInterval = kAnHour}}, CyclicSend);
    ASSERT_TRUE(waitForSent(1));
    const TriggerGroup always{{.nFlage = TriggerSettingData::Action, .nAction = TriggerSettingData::SendAndPause}};
    control.setTriggerSetting({always}, {{0, {{.id = 0x800, .sendTimes = 1}, {.id = 2, .sendTimes = 1}}}});
    EXPECT_TRUE(control.react({}));
    EXPECT_EQ(channel.sent.size(), 1) << "the triggers are not started";

    g_bTriggerStarted = true;
    control.react({});
    EXPECT_EQ(channel.sentTexts(), (QStringList{"1:", "2:"}));
    channel.callsUntilRefusal = 0;
    control.react({});
    EXPECT_TRUE(dialogs.waitForMessage("Fail to send"));
    EXPECT_TRUE(control.isSending());

    control.stopSending();
    EXPECT_EQ(result(), SendEnded);
    control.setTriggerSettingclose();
    EXPECT_FALSE(control.react({}));
}

TEST_F(ListSend, WithdrawingTheTriggersEndsAFiredListsPause)
{
    g_bTriggerStarted = true;
    const TriggerGroup always{{.nFlage = TriggerSettingData::Action, .nAction = TriggerSettingData::SendData}};
    control.setTriggerSetting({always}, {{0, {{.sendTimes = 2, .sendInterval = kAnHour}}}});
    std::jthread receiver([&] { control.react({}); });
    EXPECT_TRUE(waitForSent(1));
    control.setTriggerSetting({}, {});
    receiver.join();
    EXPECT_EQ(channel.sent.size(), 1);
}
