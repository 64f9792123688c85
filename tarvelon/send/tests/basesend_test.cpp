#include "platform/os/language.h"
#include "tarvelon/send/tests/sendfixture.h"
#include "widgets/datadetailswdiget.h"

#include <QSpinBox>

using BaseSend = SendTest;

TEST_F(BaseSend, TheLastCallIsOneMoreShorterRound)
{
    sendTabs.setBaseSendParam({.Frames = 3,
                               .Interval = 20,
                               .Times = 10,
                               .ID = 0x7FE,
                               .IDIncrease = 1,
                               .Len = 2,
                               .DataIncrease = 2,
                               .Data = "1 FE"});
    const auto start = std::chrono::steady_clock::now();
    press("m_pPushButtonSend");
    ASSERT_EQ(result(), SendEnded);

    EXPECT_EQ(channel.callSizes.snapshot(), (std::vector{3, 3, 3, 1}));
    EXPECT_EQ(channel.sentTexts(), (QStringList{"7FE:01 FE", "7FF:01 FE", "0:01 FE", "1:01 FF", "2:01 FF", "3:01 FF",
                                                "4:01 00", "5:01 00", "6:01 00", "7:01 01"}));
    const FakeChannel::Sent last = channel.sent.snapshot().back();
    EXPECT_GE(last.time - start, 60ms);
    EXPECT_EQ(last.record.channel, 3);
    EXPECT_EQ(last.record.flags, ovix::SentFlag);
    EXPECT_EQ(channel.shown.size(), 10);
    EXPECT_EQ(channel.recorded.size(), 10);
    EXPECT_EQ(hub.mergeFeed.frames.size(), 10);
}

TEST_F(BaseSend, BatchSizesAndIdentifierWraps)
{
    control.onBegainBaseSend(50, 0, 0, 50, {});
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.callSizes.takeAll(), std::vector{50});
    channel.sent.clear();

    for (const quint32 word : {0x5FFFFFFEu, 0x7FFFFFFEu}) {
        control.onBegainBaseSend(3, 0, 0x80, 0, {.id = word});
        ASSERT_EQ(result(), SendEnded);
    }
    EXPECT_EQ(channel.sentTexts(),
              (QStringList{"5FFFFFFE:", "5FFFFFFF:", "40000000:", "7FFFFFFE:", "60000000:", "60000001:"}));
}

TEST_F(BaseSend, StopCutsThePauseShortAndSwitchesTheButtonsOfEveryTab)
{
    const auto& taskSend = testkit::child<QPushButton>(*tabs.widget(1), "m_pPushButtonSend");
    sendTabs.setBaseSendParam({.Interval = kAnHour, .Times = 2});
    press("m_pPushButtonSend");
    ASSERT_TRUE(waitForSent(1));
    EXPECT_FALSE(taskSend.isEnabled());

    press("m_pPushButtonStop");
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sent.size(), 1);
    EXPECT_TRUE(taskSend.isEnabled());
    EXPECT_FALSE(find<QPushButton>("m_pPushButtonStop").isEnabled());
}

TEST_F(BaseSend, TheEndOfAStoppedSendLeavesItsSuccessorAlone)
{
    control.onBegainBaseSend(2, kAnHour, 0, 1, {.id = 1});
    ASSERT_TRUE(waitForSent(1));
    control.stopSending();
    control.onBegainBaseSend(3, 30, 0, 1, {.id = 2});
    ASSERT_TRUE(waitForSent(4));
}

TEST_F(BaseSend, ARefusedCallEndsTheSendWithAMessage)
{
    channel.callsUntilRefusal = 4;
    control.onBegainBaseSend(10, 0, 0, 1, {});
    ASSERT_EQ(result(), SendFailed);
    EXPECT_TRUE(dialogs.waitForMessage("Fail to send"));
    EXPECT_EQ(channel.shown.size(), 4);
    EXPECT_EQ(channel.counted, 4);
}

TEST_F(BaseSend, IdentifiersOutOfRangeAreRefused)
{
    testkit::type(edit("m_pLineEditID"), "800");
    press("m_pPushButtonSend");
    box("m_pComboBoxFrameType").setCurrentIndex(1);
    testkit::type(edit("m_pLineEditID"), "20000000");
    press("m_pPushButtonSend");
    EXPECT_EQ(dialogs.takeMessages(),
              (QStringList{"Stande frame ID range is 0 - 0x7FF", "Extend frame ID range is 0 - 0x1FFFFFFF"}));
    EXPECT_FALSE(control.isSending());
}

TEST_F(BaseSend, AFrameTakesOnlyItsLengthOfALongText)
{
    sendTabs.setBaseSendParam({.SendType = 1, .Protocol = 2, .Times = 1, .Len = 12, .Data = QString(200, 'A')});
    press("m_pPushButtonSend");
    ASSERT_EQ(result(), SendEnded);
    const Ovix_CANFD_Transmit_Data record = channel.sent.front()->record;
    EXPECT_EQ(record.flags, ovix::SentFlag | ovix::KindFdBrs);
    EXPECT_EQ(record.sendType, ovix::SendSelfToSelf);
    EXPECT_EQ(std::ranges::count(record.data, 0xAA), 12);
    EXPECT_EQ(sendTabs.baseSendParam().Data.size(), 200);
}

TEST_F(BaseSend, ProtocolAndLengthShapeTheOtherControls)
{
    const auto& frames = find<QSpinBox>("m_pSpinBoxFramePerTime");
    EXPECT_EQ(frames.maximum(), 6);
    EXPECT_TRUE(edit("m_pLineEditData").text().endsWith("3E 3F "));

    box("m_pComboBoxFrameFormat").setCurrentIndex(1);
    EXPECT_FALSE(box("m_pComboBoxSendProto").isEnabled());
    EXPECT_EQ(frames.maximum(), 20);
    EXPECT_EQ(edit("m_pLineEditData").text(), "00 01 02 03 04 05 06 07");

    sendTabs.setBaseSendData("a b");
    box("m_pComboBoxDataLen").setCurrentText("3");
    EXPECT_EQ(edit("m_pLineEditData").text(), "AB 00 00 ");
    EXPECT_EQ(box("m_pComboBoxDataIncrease").itemText(3), "2Increase");

    dialogs.onNext<DataDetailsWdiget>([](DataDetailsWdiget& editor) { editor.accept(); });
    press("m_PpushButtonEditeData");
    EXPECT_EQ(edit("m_pLineEditData").text(), "ab 00 00 ");

    sendTabs.setProtocolIndex(ovix::ProtocolCan, 1);
    EXPECT_EQ(frames.maximum(), 50);
}

TEST_F(BaseSend, SettingsComeBackAndOutlastALanguageChange)
{
    const BaseSendParam settings{1, 0, 1, 2, 5, 25, 7, 0, 0xABC, 0, 12, 12, "11 22"};
    sendTabs.setBaseSendParam(settings);
    for (const auto language : {os::Language::Chinese, os::Language::English}) {
        os::setLanguage(language);
        ASSERT_TRUE(
            testkit::waitFor([&] { return (tabs.tabText(0) == "Base send") == (language == os::Language::English); }));
        EXPECT_EQ(sendTabs.baseSendParam(), settings);
    }

    sendTabs.setBaseSendParam({9, 9, 9, 9, 30, 0, 1, 0, 0, 9, 64, 65, ""});
    EXPECT_EQ(sendTabs.baseSendParam(), (BaseSendParam{.Frames = 20, .Times = 1, .Len = 8}));
}

TEST_F(BaseSend, J1939RepeatsAreCappedAndReportedToTheView)
{
    hub.j1939ViewSendOpen = true;
    channel.callsUntilRefusal = 2;
    control.J939Send(5, 25, {.id = 0x58FEF100, .length = 8});
    control.onBeginOBdSend({.idWord = 0x7DF, .length = 8});
    ASSERT_TRUE(testkit::waitFor([&] { return channel.sent.size() == 41; }));

    EXPECT_EQ(channel.callSizes.snapshot(), (std::vector{20, 20, 1}));
    EXPECT_EQ(channel.sent.snapshot().back().record.flags, 0);
    EXPECT_EQ(channel.counted, 40);
    EXPECT_EQ(channel.recorded.size(), 40);
    EXPECT_EQ(hub.j1939SendFeed.size(), 41);
    EXPECT_EQ(hub.j1939SendFeed.snapshot().back().errorMarker, 0xFF);
    EXPECT_TRUE(results.empty());
}
