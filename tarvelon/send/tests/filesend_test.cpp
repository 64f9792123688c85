#include "tarvelon/logs/logwriter.h"
#include "tarvelon/send/tests/sendfixture.h"
#include "testing/logkit/logkit.h"

#include <QFile>

namespace {

class FileSend : public SendTest
{
protected:
    FileSend() { tabs.setCurrentIndex(2); }

    void open(const QString& name, const QByteArray& content)
    {
        dialogs.chooseFile(testkit::writeFile(name, content));
        press("m_pPushButtonOpen");
    }

    int send(const QString& path, const FileSendParam& param)
    {
        channel.sent.clear();
        control.onBegainFileSend(path, param);
        return result();
    }

    static QByteArray blfLog(const std::vector<int>& times)
    {
        const QDateTime noon(QDate(2026, 1, 5), QTime(12, 0));
        QFile file(testkit::path("made.blf"));
        file.open(QIODevice::ReadWrite);
        const auto writer = LogWriter::create(LogFormat::Blf, file, LogDialect::Recording, {});
        writer->begin(noon);
        for (std::size_t i = 0; i < times.size(); ++i) {
            const Ovix_CANFD_Data frame{.idWord = quint32(i + 1),
                                        .length = 1,
                                        .data = {0xAA},
                                        .timeStamp = 1000 + 1000u * times[i],
                                        .receiveTime =
                                            ReceiveTime::fromEpochMilliseconds(noon.toMSecsSinceEpoch() + times[i])};
            writer->write({&frame, 1});
        }
        writer->finish();
        file.close();
        return testkit::readFile("made.blf");
    }
};

} // namespace

TEST_F(FileSend, EachGapIsWaitedBeforeItsFrame)
{
    const std::vector times{0, 50, 150};
    const std::pair<const char*, QByteArray> logs[]{
        {"a.CSV", csvLog(times)}, {"a.asc", ascLog(times)}, {"a.blf", blfLog(times)}};
    for (const auto& [name, content] : logs) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(send(testkit::writeFile(name, content), {.sendType = 1, .sendTimes = 2}), SendEnded) << name;
        ASSERT_EQ(channel.sentTexts(), (QStringList{"1:AA", "2:AA", "3:AA", "1:AA", "2:AA", "3:AA"})) << name;
        const auto sent = channel.sent.snapshot();
        EXPECT_GE(sent[1].time - start, 50ms) << name;
        EXPECT_GE(sent[2].time - start, 150ms) << name;
        EXPECT_EQ(sent[2].record.sendType, ovix::SendSelfToSelf) << name;
    }
    EXPECT_EQ(channel.counted, 18);
    EXPECT_EQ(hub.mergeFeed.frames.size(), 18);
}

TEST_F(FileSend, RelativeTimesAddUpToTheGaps)
{
    const std::vector times{0, 200, 400, 500, 700};
    // The gaps are waited against deadlines from the start of the send, which the first frame may leave late.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(send(testkit::writeFile("relative.asc", relativeAscLog(times)), {.sendTimes = 1}), SendEnded);
    ASSERT_EQ(channel.sentTexts(), (QStringList{"1:AA", "2:AA", "3:AA", "4:AA", "5:AA"}));
    const auto sent = channel.sent.snapshot();
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(sent[i].time - start, std::chrono::milliseconds(times[i])) << i;
}

TEST_F(FileSend, ACanFdLineWithoutDataButWithADlcGoesOutAsAClassicRemoteFrame)
{
    const QByteArray lines =
        "30.300981 CANFD   3 Tx     50005x                                0 1 5 0 140000 73 200050 7a60 46500250 "
        "460a0250 20011736 20010205\n"
        "30.400000 CANFD   3 Tx        123                                1 0 0 0        0    0     3000        0\n";
    ASSERT_EQ(send(testkit::writeFile("remote.asc", "date\nbase hex\n//version\n" + lines), {.sendTimes = 1}),
              SendEnded);
    const auto sent = channel.sent.snapshot();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].record.id, 0x60050005u);
    EXPECT_EQ(sent[0].record.flags & ovix::KindMask, ovix::KindClassic);
    EXPECT_EQ(sent[1].record.id, 0x123u);
    EXPECT_EQ(sent[1].record.flags & ovix::KindMask, ovix::KindFdBrs);
    EXPECT_EQ(sent[1].record.length, 0);
}

TEST_F(FileSend, ABackwardTimeWaitsNothingAndStopEndsAGap)
{
    control.onBegainFileSend(testkit::writeFile("a.csv", csvLog({kAnHour, 0, kAnHour})), {.sendTimes = 1000});
    ASSERT_TRUE(waitForSent(2));
    control.stopSending();
    EXPECT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sent.size(), 2);
}

TEST_F(FileSend, BadFilesAreReported)
{
    EXPECT_EQ(send(testkit::path("missing.bin"), {}), SendFailed);
    EXPECT_EQ(send(testkit::writeFile("a.blf", "no log"), {.sendTimes = 1}), SendFailed);
    EXPECT_EQ(send(testkit::writeFile("a.csv", "a,b\n"), {.sendTimes = 0}), SendFileMalformed);
    EXPECT_TRUE(dialogs.waitForMessage("File format is incorrect"));

    const QString path = testkit::writeFile("b.csv", csvLog({0}) + "\n0,1,2\n" + csvLog({1}));
    EXPECT_EQ(send(path, {.sendTimes = 0}), SendEnded);
    EXPECT_EQ(channel.sent.size(), 0);
    EXPECT_EQ(send(path, {.sendTimes = 2}), SendFileMalformed);
    EXPECT_EQ(channel.sent.size(), 1);
}

TEST_F(FileSend, ARawFileIsCutIntoFramesAndSentOnce)
{
    open("a.bin", QByteArray(20, 'x'));
    box("m_pComboBoxFrameType").setCurrentIndex(1);
    edit("m_pLineEditID").setText("123");
    edit("m_pLineEditFramesOnce").setText("3");
    press("m_pPushButtonSend");
    ASSERT_EQ(result(), SendEnded);
    ASSERT_EQ(channel.sent.size(), 1);
    EXPECT_EQ(channel.sent.front()->record.length, 20);
    EXPECT_EQ(channel.sent.takeFront()->record.flags, 0x43);

    channel.showSentFrames = false;
    box("m_pComboBoxSendProto").setCurrentIndex(0);
    press("m_pPushButtonSend");
    ASSERT_EQ(result(), SendEnded);
    const QString full = "40000123:78 78 78 78 78 78 78 78";
    EXPECT_EQ(channel.sentTexts(), (QStringList{full, full, "40000123:78 78 78 78"}));
    EXPECT_EQ(channel.shown.size(), 1);
    EXPECT_EQ(hub.mergeFeed.frames.size(), 0);
}

TEST_F(FileSend, OnlyRawFilesNeedAnIdentifier)
{
    open("a.bin", "x");
    edit("m_pLineEditID").setText("FFFFFFFF");
    press("m_pPushButtonSend");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Stande frame ID range is 0 - 0x7FF"});

    open("a.csv", csvLog({0}));
    EXPECT_TRUE(edit("m_pLineEditID").isHidden());
    press("m_pPushButtonSend");
    EXPECT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sentTexts(), QStringList{"1:AA"});
}

TEST_F(FileSend, BlfFramesKeepTheirOwnTiming)
{
    // A dense log: a thousand frames on one stamp, then one 200 ms later, far more than the thousand take to send.
    std::vector<int> times(1000, 0);
    times.push_back(200);
    const QString path = testkit::writeFile("dense.blf", blfLog(times));
    // The gaps are waited against deadlines from the start of the send, which the first frame may leave late.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(send(path, {.sendTimes = 1}), SendEnded);
    const auto sent = channel.sent.snapshot();
    ASSERT_EQ(sent.size(), times.size());
    // With a pause after every frame the first thousand would take a second.
    EXPECT_LT(sent[999].time - sent[0].time, 500ms);
    EXPECT_GE(sent[1000].time - start, 200ms);
}

TEST_F(FileSend, ANumberAboveTheStandardRangeGoesOutAsAnExtendedFrame)
{
    QStringList expected;
    for (std::size_t i = 0; i < testkit::kLongNumberWords.size(); ++i)
        expected << text::hex(testkit::kLongNumberWords[i]) + ':' + testkit::kLongNumberData[i];
    for (const char* name : {"long.asc", "long.csv", "long.blf"}) {
        testkit::writeLongNumberLog(testkit::path(name));
        ASSERT_EQ(send(testkit::path(name), {.sendTimes = 1}), SendEnded) << name;
        EXPECT_EQ(channel.sentTexts(), expected) << name;
    }
}

TEST_F(FileSend, FramesThatCannotBeReadAreToldOnceAndTheOthersSent)
{
    // A frame line whose time cannot be held counts; a status line with such a time is no frame.
    const QByteArray lines = "0.0 1 1 Rx d 1 AA\n0.1 1 2 Rx d 3 AA\n2.501000 1 ErrorFrame\n0.2 1 3 Rx d 1 AA XYZ\n"
                             "10000000000.000000 1  4             Rx   d 1 AA\n"
                             "10000000000.000000 1  Statistic: D 0 R 0 XD 0 XR 0 E 0 O 0 B 0.00%\n";
    ASSERT_EQ(send(testkit::writeFile("theirs.asc", "date\nbase hex\n//version\n" + lines), {.sendTimes = 2}),
              SendEnded);
    EXPECT_EQ(channel.sentTexts(), (QStringList{"1:AA", "3:AA", "1:AA", "3:AA"}));
    const QString notice = "2 frames in the file could not be read and were skipped.";
    ASSERT_TRUE(dialogs.waitForMessage(notice));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{notice});
}

TEST_F(FileSend, ALogWithoutFramesIsNoSuccess)
{
    const std::pair<const char*, QByteArray> logs[]{
        {"a.csv", csvLog({})},
        {"a.asc", "date\nbase hex\n//version\n0.015991 CAN 1 Status:chip status error passive\n0.6 1 1 Rx d\n"},
        {"a.blf", blfLog({}).left(144)}};
    for (const auto& [name, content] : logs) {
        EXPECT_EQ(send(testkit::writeFile(name, content), {.sendTimes = 3}), SendNoFrames) << name;
        EXPECT_EQ(channel.sent.size(), 0) << name;
        EXPECT_TRUE(dialogs.waitForMessage("No frame was found in the file.")) << name;
        dialogs.takeMessages();
    }
}
