#include "tarvelon/send/tests/sendfixture.h"
#include "testing/logkit/logkit.h"

#include <QLabel>
#include <QTest>

namespace {

using Ids = std::vector<quint32>;

class Playback : public SendTest
{
protected:
    Playback()
    {
        tabs.setCurrentIndex(3);
        QObject::connect(&control, &SendControl::PlayBackHit, &control, [this](int kind) { hits.push_back(kind); });
    }

    void open(const QString& name, const QByteArray& content)
    {
        dialogs.chooseFile(testkit::writeFile(name, content));
        press("m_pPushbuttonOpen");
        ASSERT_TRUE(testkit::waitFor([this] { return tabs.currentWidget()->cursor().shape() != Qt::BusyCursor; }));
    }

    Ids takeShown()
    {
        Ids ids;
        for (const Ovix_CANFD_Data& frame : channel.replayed.takeAll())
            ids.push_back(frame.id());
        return ids;
    }

    /// The frames that the button's run shows.
    Ids run(const QString& button)
    {
        press("m_pPushbutton" + button);
        EXPECT_EQ(result(), SendEnded);
        return takeShown();
    }

    Ids run(const QString& path, const PlaybackParame& param, int expected = SendEnded)
    {
        control.onPlayBackData(path, param);
        EXPECT_EQ(result(), expected);
        return takeShown();
    }

    [[nodiscard]] bool waitForShown(int count)
    {
        return testkit::waitFor([&] { return channel.replayed.size() >= count; });
    }

    QSlider& slider(const QString& name) { return find<QSlider>(name); }

    std::vector<int> hits;
};

} // namespace

TEST_F(Playback, PauseAndStepsShowAdjacentFramesAndTransmitNothing)
{
    QByteArray log = csvLog({0, 1, kAnHour, kAnHour + 1});
    log.insert(log.indexOf("0,13:"), "2,0,,,,,,,error\n");
    open("a.csv", log);
    channel.feeds.dbcView.open = channel.feeds.chargingFeed.open = true;
    press("m_pPushbuttonSend");
    ASSERT_TRUE(waitForShown(2));
    EXPECT_TRUE(channel.playbackRunning);
    EXPECT_EQ(run("Pause"), (Ids{1, 2}));
    EXPECT_FALSE(channel.playbackRunning);

    EXPECT_EQ(run("Next"), Ids{3});
    EXPECT_EQ(slider("m_pStartTime").value(), 3600);
    EXPECT_EQ(run("Last"), Ids{2});
    EXPECT_EQ(run("Last"), Ids{1});
    EXPECT_EQ(run("Last"), Ids{});
    EXPECT_TRUE(dialogs.waitForMessage("File START"));
    EXPECT_EQ(run("Next"), Ids{2});
    EXPECT_EQ(channel.sent.size(), 0);
    EXPECT_EQ(channel.feeds.dbcView.frames.size(), 6);
    EXPECT_EQ(channel.feeds.chargingFeed.frames.size(), 6);
}

TEST_F(Playback, QuickStepsAreAllTakenAndTheEndKeepsThePosition)
{
    const QString path = testkit::writeFile("a.asc", ascLog({0, 1, 2, 3}));
    EXPECT_EQ(run(path, {.nStep = 1}), Ids{1});
    for (int i = 0; i < 3; ++i) {
        control.onStepPlayBack();
        control.onPlayBackData(path, {.nCommand = PlaybackParame::NextFrame});
    }
    EXPECT_EQ(run(path, {.nCommand = PlaybackParame::NextFrame}), (Ids{2, 3, 4}));
    EXPECT_EQ(hits, std::vector<int>{HitFileEnd});
    EXPECT_EQ(run(path, {.nCommand = PlaybackParame::PreviousFrame}), Ids{3});
    EXPECT_EQ(run(path, {}), Ids{4}) << "an ASC log plays on from its single steps";
}

TEST_F(Playback, TheRangeAndTheSpeedApply)
{
    const std::vector times{0, 900, 1000, 2000, 2500, 3000, 3500};
    const QString csv = testkit::writeFile("a.csv", csvLog(times));
    const PlaybackParame range{.dSpeed = 50, .nStartTime = 1, .nEndTime = 2};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(csv, range), (Ids{3, 4, 5}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
    EXPECT_EQ(run(csv, range), (Ids{3, 4, 5}));
    EXPECT_EQ(hits, (std::vector<int>{HitFileEnd, HitFileEnd}));

    EXPECT_EQ(run(testkit::writeFile("a.asc", ascLog(times) + "End Triggerblock\n"), range), (Ids{3, 4, 5, 6}));
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(run(testkit::writeFile("b.csv", csvLog({0, 100'000})), {.dSpeed = 10'000}), (Ids{1, 2}));
}

TEST_F(Playback, RelativeTimesAddUpForTheRangeTheClockAndTheSteps)
{
    const std::vector times{0, 900, 1000, 2000, 2500, 3000, 3500};
    open("relative.asc", relativeAscLog(times));
    EXPECT_EQ(find<QLabel>("m_pEndTimeCurrentValue").text(), "3s");
    const QString path = testkit::path("relative.asc");
    EXPECT_EQ(run(path, {.dSpeed = 50, .nStartTime = 1, .nEndTime = 2}), (Ids{3, 4, 5, 6}));
    EXPECT_EQ(run(path, {.nCommand = PlaybackParame::NextFrame}), Ids{7});
    EXPECT_EQ(slider("m_pStartTime").value(), 3);
    EXPECT_EQ(run(path, {.nCommand = PlaybackParame::PreviousFrame}), Ids{6});
    EXPECT_EQ(run(path, {.nCommand = PlaybackParame::PreviousFrame}), Ids{5});
    EXPECT_EQ(slider("m_pStartTime").value(), 2);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(testkit::writeFile("short.asc", relativeAscLog({0, 200, 400, 500})), {}), (Ids{1, 2, 3, 4}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
}

TEST_F(Playback, ACanFdLineWithoutDataButWithADlcShowsAClassicRemoteFrame)
{
    control.onPlayBackData(testkit::writeFile("remote.asc", "date\nbase hex\n//version\n"
                                                            "30.300981 CANFD   3 Tx     50005x                    "
                                                            "            0 1 5 0 140000 73 200050 7a60 46500250\n"),
                           {});
    EXPECT_EQ(result(), SendEnded);
    const std::vector<Ovix_CANFD_Data> shown = channel.replayed.takeAll();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].idWord, 0x60050005u);
    EXPECT_EQ(shown[0].kind(), ovix::KindClassic);
    EXPECT_EQ(shown[0].length, 5);
}

TEST_F(Playback, ANumberAboveTheStandardRangeIsShownAsAnExtendedFrame)
{
    for (const char* name : {"long.asc", "long.csv"}) {
        testkit::writeLongNumberLog(testkit::path(name));
        control.onPlayBackData(testkit::path(name), {});
        EXPECT_EQ(result(), SendEnded) << name;
        std::vector<quint32> words;
        for (const Ovix_CANFD_Data& frame : channel.replayed.takeAll())
            words.push_back(frame.idWord);
        EXPECT_EQ(words, std::vector<quint32>(testkit::kLongNumberWords.begin(), testkit::kLongNumberWords.end()))
            << name;
    }
}

TEST_F(Playback, ALoopRestartsAtTheSecondThatTheUserChose)
{
    open("a.csv", csvLog({0, 1000, 2000, 3000}));
    QTest::keyClick(&slider("m_pStartTime"), Qt::Key_Right);
    QTest::keyClick(&slider("m_pStartTime"), Qt::Key_Right);
    slider("m_pPlaySpeed").setValue(200);
    box("m_pComboBoxStep").setCurrentText("5");
    box("comboBox").setCurrentIndex(PlaybackParame::Loop);
    press("m_pPushbuttonSend");
    ASSERT_TRUE(waitForShown(6));
    Ids shown = run("Stop");
    shown.resize(6);
    EXPECT_EQ(shown, (Ids{3, 4, 3, 4, 3, 4}));
    EXPECT_EQ(g_nPlaybackStart, 2);
    EXPECT_EQ(slider("m_pStartTime").value(), 2);
}

TEST_F(Playback, StartWithAnotherFileEndsTheRunningPlay)
{
    open("a.csv", csvLog({0, kAnHour}));
    press("m_pPushbuttonSend");
    ASSERT_TRUE(waitForShown(1));
    open("b.csv", csvLog({0, 1, 1000}));
    slider("m_pPlaySpeed").setValue(200);
    EXPECT_EQ(run("Send"), (Ids{1, 1, 2, 3}));
}

TEST_F(Playback, BadFilesEndTheRun)
{
    run(testkit::path("missing.csv"), {}, SendFailed);
    run(testkit::writeFile("a.csv", "a,b\n"), {}, SendFailed);
    run(testkit::writeFile("a.txt", "a"), {}, SendEnded);
    run(testkit::writeFile("b.csv", csvLog({})), {.nTimes = PlaybackParame::Loop}, SendNoFrames);
    EXPECT_EQ(run(testkit::writeFile("c.csv", csvLog({0}) + "0,1\n"), {}, SendFileMalformed), Ids{1});
}

TEST_F(Playback, OpeningAFileSetsTheRange)
{
    open("a.csv", csvLog({0, 90'500}));
    EXPECT_EQ(find<QLabel>("m_pEndTimeCurrentValue").text(), "90s");
    slider("m_pStartTime").setValue(20);
    slider("m_pEndTime").setValue(10);
    press("m_pPushbuttonSend");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Start Time Greater End time"});

    open("a.asc", ascLog({500}));
    EXPECT_TRUE(dialogs.waitForMessage("File Total Time insufficient 1s \n Can't use Scope of sending"));
    EXPECT_FALSE(slider("m_pStartTime").isEnabled());
    EXPECT_EQ(run("Send"), Ids{1});
    EXPECT_TRUE(dialogs.waitForMessage("File END"));

    QTest::keyClick(tabs.currentWidget(), Qt::Key_Escape);
    EXPECT_TRUE(tabs.currentWidget()->isVisible());
}

TEST_F(Playback, TheSpeedSliderNamesItsFactor)
{
    QSlider& speed = slider("m_pPlaySpeed");
    for (const auto& [value, text] : {std::pair{0, "X0.01"}, {50, "X0.50"}, {100, "X1"}, {101, "X1"}, {200, "X100"}}) {
        speed.setValue(value);
        EXPECT_EQ(find<QLabel>("m_pPlayBackSpeedCurrentValue").text(), text);
    }
    speed.setValue(100);
    const auto& floating = testkit::child<QLabel>(speed);
    QTest::mousePress(&speed, Qt::LeftButton);
    EXPECT_TRUE(floating.isVisible());
    EXPECT_EQ(floating.text(), "X1");
    QTest::mouseRelease(&speed, Qt::LeftButton);
    EXPECT_FALSE(floating.isVisible());
}

TEST_F(Playback, TellsOfLinesItCannotReadAndOfALogWithoutFrames)
{
    // A frame line whose time cannot be held counts; a status line with such a time is no frame.
    const QString theirs = testkit::writeFile(
        "theirs.asc", "date\nbase hex\n0.0 1 1 Rx d 1 AA\n0.01 1 2 Rx d 2 AA\n0.02 1 3 Rx d 0\n"
                      "10000000000.000000 1  4             Rx   d 1 AA\n"
                      "10000000000.000000 CAN 1 Status:chip status error passive - TxErr: 132 RxErr: 0\n");
    EXPECT_EQ(run(theirs, {}), (Ids{1, 3}));
    const QString notice = "1 frame in the file could not be read and was skipped.";
    const QString twoNotice = "2 frames in the file could not be read and were skipped.";
    ASSERT_TRUE(dialogs.waitForMessage(twoNotice));
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"File END", twoNotice}));
    hits.clear();

    // Steps and further plays of the same log tell of the same lines no more; a line found anew is told.
    const QString stepped = testkit::writeFile(
        "stepped.asc", "date\nbase hex\n0.0 1 9 Rx d 2 AA\n0.0 1 1 Rx d 1 AA\n0.01 1 2 Rx d 1 AA\n0.02 1 3 Rx d 9\n");
    EXPECT_EQ(run(stepped, {.nCommand = PlaybackParame::NextFrame}), Ids{1});
    EXPECT_EQ(run(stepped, {.nCommand = PlaybackParame::NextFrame}), Ids{2});
    EXPECT_EQ(run(stepped, {.nCommand = PlaybackParame::PreviousFrame}), Ids{1});
    EXPECT_EQ(run(stepped, {}), Ids{2});
    EXPECT_EQ(run(stepped, {}), (Ids{1, 2}));
    ASSERT_TRUE(dialogs.waitForMessage("File END"));
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{notice, "File END", twoNotice, "File END"}));
    hits.clear();

    for (const QByteArray content :
         {"date\nbase hex\n//version\n2.501000 1 ErrorFrame\n", "Dir,Time,a,b,c,d,e,f,g\n"}) {
        const QString path = testkit::writeFile(content.startsWith("date") ? "none.asc" : "none.csv", content);
        EXPECT_EQ(run(path, {}, SendNoFrames), Ids());
        ASSERT_TRUE(dialogs.waitForMessage("No frame was found in the file."));
        EXPECT_EQ(dialogs.takeMessages(), QStringList{"No frame was found in the file."});
        EXPECT_TRUE(hits.empty());
    }
}
