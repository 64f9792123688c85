#include "platform/os/language.h"
#include "tarvelon/dbcview/receive/dbcdatawidget.h"
#include "tarvelon/dbcview/receive/dbcsendwidget.h"
#include "tarvelon/dbcview/receive/dbcwidget.h"
#include "tarvelon/logs/logwriter.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/runningsaves.h"
#include "testing/dbc/mixedkinds.h"
#include "testing/dbcviewkit/fixtures.h"
#include "testing/logkit/logkit.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <functional>

using testkit::child;
using testkit::waitFor;

namespace {

const QByteArray kCsvHeader = "Direction,Time,Name,ID,CanType,Format,Type,Length,Data\n";
const QByteArray kRecorderCsvHeader = "Direction(0:Rx 1:Tx 2:Error),Time,Name,ID,CAN type(0:CAN 2:CANFD 3:FD BRS),"
                                      "Frame format(0:Data frame 1:Remote frame),"
                                      "Frame type(0:Standard frame 1:Extend frame),Length,Data\n";

class ReceiveView : public testing::Test
{
protected:
    void SetUp() override { open(new DBCWidget(0, feed)); }
    void TearDown() override { delete view; }

    void open(DBCWidget* widget)
    {
        view = widget;
        view->show();
        load(databaseFile());
    }

    void load(const QString& path, const QString& answer = "Load successful")
    {
        dialogs.chooseFile(path);
        press(*view, "m_pButtonLoad");
        expectMessage(dialogs, answer);
    }

    void receive(const std::vector<Ovix_CANFD_Data>& frames)
    {
        feed.offer(frames);
        ASSERT_TRUE(waitFor([&] { return feed.frames.size() == 0; }));
    }

    QTreeView& tree() const { return child<QTreeView>(*view, "m_pTreeWidgetMessage"); }
    QAbstractItemModel& model() const { return *tree().model(); }
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }
    QModelIndex signalCell(int row, int signal, int column) const
    {
        return model().index(signal + 1, column, model().index(row, 0));
    }
    QString value(int row, int signal, int column = MessageRow::Value) const
    {
        return signalCell(row, signal, column).data().toString();
    }
    bool isRed(int row, int signal) const
    {
        return signalCell(row, signal, MessageRow::Value).data(Qt::ForegroundRole) == QColor(Qt::red);
    }
    void scrollDisplay() const { child<QComboBox>(*view, "m_comboBoxDisplayType").setCurrentIndex(1); }

    FrameFeed feed;
    testkit::Dialogs dialogs;
    QPointer<DBCWidget> view;
};

class ReplayView : public ReceiveView
{
protected:
    void SetUp() override { open(new DBCWidget(feed.open)); }

    void read(const QString& path)
    {
        dialogs.chooseFile(path);
        press(*view, "m_pButtonLoadFile");
    }

    /// Returns when the replay has begun a wait of ten hours.
    void readSlowLog()
    {
        read(testkit::writeFile("slow.csv", kCsvHeader + "1,01:00:00:000,,200,0,0,0,2,00 01\n"
                                                         "1,11:00:00:000,,123,0,0,0,8,D2 04 FB 00 00 00 00 00\n"
                                                         "1,11:00:00:001,,200,0,0,0,2,00 02\n"));
        ASSERT_TRUE(waitFor([&] { return model().rowCount() == 2; }));
    }

    QString readButtonText() const { return child<QAbstractButton>(*view, "m_pButtonLoadFile").text(); }

    /// Records the frames, stamped from now on, as a log of each format in turn, replays it into the cleared view and
    /// checks the rows once the replay has ended.
    void replayAsEachFormat(std::vector<Ovix_CANFD_Data> frames, const std::function<void(const QString&)>& check)
    {
        const QDateTime start = QDateTime::currentDateTime();
        for (Ovix_CANFD_Data& frame : frames)
            frame.receiveTime = ReceiveTime::fromEpochMilliseconds(start.toMSecsSinceEpoch() + frame.timeStamp / 1000);

        for (const QString ending : {"csv", "asc", "blf"}) {
            QFile file(testkit::path("recording." + ending));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            const auto writer = LogWriter::create(*logFormatOf(ending), file, LogDialect::Recording, {});
            ASSERT_TRUE(writer->begin(start) && writer->write(frames) && writer->finish() && file.flush());

            press(*view, "m_pButtonClear");
            read(file.fileName());
            expectMessage(dialogs, "End of reading.");
            check(ending);
        }
    }
};

} // namespace

TEST_F(ReceiveView, ClassifiedRowsFollowTheirMessageAndMarkChangedValues)
{
    const QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    receive({frameOf(kDriveId, "D204FB00000000"), frameOf(0x124, "00"), frameOf(kDriveId, "D204FB0000000000", 7)});
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(value(0, 0), "123.4");
    EXPECT_EQ(value(0, 1), "-5");
    EXPECT_EQ(value(0, 1, MessageRow::Description), "Cold");

    receive({frameOf(kDriveId, "0000FB0000000000", 0x100000009), frameOf(kWideId, QByteArray(128, 'F'))});
    EXPECT_EQ(cell(0, MessageRow::Number), "  0");
    EXPECT_EQ(cell(0, MessageRow::Time), "9");
    EXPECT_EQ(value(0, 0, MessageRow::RawValue), "0x0");
    EXPECT_TRUE(isRed(0, 0));
    EXPECT_FALSE(isRed(0, 1));
    EXPECT_EQ(cell(1, MessageRow::Number), "  2");
    EXPECT_EQ(value(1, 0), "1.84467440737096e+19");

    receive({frameOf(kDriveId, "D204FB0000000000")});
    EXPECT_FALSE(isRed(0, 0));
}

TEST_F(ReceiveView, SignalsThatAFrameDoesNotCarryKeepTheirValue)
{
    enum { First = 1, Second, Outside };
    receive({frameOf(kPagedId, "0007")});
    EXPECT_EQ(value(0, Second), "");

    receive({frameOf(kPagedId, "0102")});
    EXPECT_EQ(value(0, First), "7");
    EXPECT_EQ(value(0, Second), "-39");
    EXPECT_EQ(value(0, Second, MessageRow::Description), "Two");
    EXPECT_FALSE(isRed(0, Second));
    EXPECT_EQ(value(0, Outside) + value(0, Outside, MessageRow::RawValue), "");
}

TEST_F(ReceiveView, ScrollDisplayKeepsTheNewestRowsInSight)
{
    constexpr int kMost = MessageTreeModel::kMostScrollRows;
    scrollDisplay();
    receive(std::vector(kMost + 5, frameOf(kPagedId, "0001")));
    receive({frameOf(kPagedId, "0009")});
    const QPersistentModelIndex marked = signalCell(kMost - 1, 1, MessageRow::Value);
    receive(std::vector(3, frameOf(kPagedId, "0001")));

    EXPECT_EQ(model().rowCount(), kMost);
    EXPECT_EQ(cell(0, MessageRow::Number), "  9");
    EXPECT_EQ(marked.data().toString(), "9");
    EXPECT_EQ(marked.parent().row(), kMost - 4);
    EXPECT_TRUE(tree().viewport()->rect().intersects(tree().visualRect(model().index(kMost - 1, 0))));

    press(*view, "m_pButtonClear");
    receive({frameOf(kPagedId, "0001")});
    EXPECT_EQ(cell(0, MessageRow::Number), "  0");
}

TEST_F(ReceiveView, AJ1939DatabaseShowsAddressesAndReassembledMessages)
{
    load(databaseFile(kJ1939Definition));
    receive({frameOf(0x18EC00F9, "100A0002FF00EF00"), frameOf(0x18EB00F9, "0101020304050607"),
             frameOf(0x18EB00F9, "0208090AFFFFFFFF", 44), frameOf(kWideId, QByteArray(128, '0'))});
    const auto cells = [&](int row) {
        QStringList texts;
        for (int column = MessageRow::Time; column <= MessageRow::Length; ++column)
            texts << cell(row, column);
        return texts.join('|');
    };
    EXPECT_EQ(cells(0), "44|61184|F9|00|Extended frame|Data frame|10");
    EXPECT_EQ(cells(1), "0|65265|00|FF|Extended frame|Data frame|64");
}

TEST_F(ReceiveView, TheFeedIsOpenOnlyWhileFramesAreWanted)
{
    receive({frameOf(kPagedId, "0001")});
    press(*view, "m_pButtonLoad"); // cancelled
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_TRUE(feed.open);

    press(*view, "m_pPushButtonRunState");
    EXPECT_FALSE(feed.open);
    press(*view, "m_pPushButtonRunState");
    EXPECT_TRUE(feed.open);

    load(testkit::writeFile("bad.dbc", "BO_ x"), "Error parsing DBC file");
    EXPECT_FALSE(feed.open);
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(view->windowTitle(), "Frame Parsing - Unloaded DBC File");

    load(databaseFile());
    view->loadDatabase(databaseFile());
    view->close();
    EXPECT_FALSE(feed.open);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(waitFor([&] { return !view; }));
}

TEST_F(ReceiveView, TheCheckListHidesMessagesOnlyWhenAccepted)
{
    const auto keepOnlyDrive = [&](bool accept) {
        bool done = false;
        dialogs.onNext<DBCDataWidget>([&](DBCDataWidget& dialog) {
            auto& table = child<QTableWidget>(dialog);
            dialog.grab();
            QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, {}, {9, 11});
            table.item(0, 0)->setCheckState(Qt::Checked);
            accept ? press(dialog, "m_pPushButtonOK") : dialog.reject();
            done = true;
        });
        press(*view, "m_pToolButtonShowID");
        EXPECT_TRUE(waitFor([&] { return done; }));
        press(*view, "m_pButtonClear");
        receive({frameOf(kPagedId, "0001"), frameOf(kDriveId, "0000000000000000")});
    };
    keepOnlyDrive(false);
    EXPECT_EQ(model().rowCount(), 2);
    keepOnlyDrive(true);
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(cell(0, MessageRow::Name), "Drive");
}

// The export would take the recording's file's place, and the recording would go on into a file that no name leads to.
TEST_F(ReceiveView, ExportsNothingOntoAFileThatARecordingWrites)
{
    receive({frameOf(kDriveId, "0000FB0000000000", 7)});
    FrameFeed feed;
    Recorder recorder(feed);
    recorder.arm();
    ASSERT_TRUE(recorder.start(testkit::path("recorded.csv"), {}));
    dialogs.chooseFile(testkit::path("recorded.csv"));
    press(*view, "m_pToolButtonExport");
    EXPECT_TRUE(waitFor([&] { return !dialogs.messages().isEmpty(); }));
    EXPECT_EQ(dialogs.titles(), QStringList{"Tips"});
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"This file is being recorded. Please choose another file."});
    recorder.stop();
    CompletingFiles::instance().wait();
    EXPECT_FALSE(testkit::readFile("recorded.csv").contains("Signal name"));

    // Another save that holds the file is told as such.
    const auto hold = Recorder::holdForSave(testkit::path("saved.csv"));
    ASSERT_TRUE(hold);
    dialogs.chooseFile(testkit::path("saved.csv"));
    press(*view, "m_pToolButtonExport");
    EXPECT_TRUE(waitFor([&] { return !dialogs.messages().isEmpty(); }));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"This file is being saved. Please choose another file."});
    EXPECT_FALSE(QFile::exists(testkit::path("saved.csv")));
}

// The export writes beside its file on a thread, and puts it in place at its end: until the view has heard of that,
// no recording takes the file, which would then be replaced.
TEST_F(ReceiveView, NoRecordingTakesTheFileOfARunningExport)
{
    receive({frameOf(kDriveId, "0000FB0000000000", 7)});
    FrameFeed feed;
    Recorder recorder(feed);
    dialogs.chooseFile(testkit::path("exported.csv"));
    press(*view, "m_pToolButtonExport");
    EXPECT_EQ(recorder.start(testkit::path("exported.csv"), {}).refusal, Recorder::Refusal::Saved);
    expectMessage(dialogs, "Save successful");
    ASSERT_TRUE(recorder.start(testkit::path("exported.csv"), {}));
    recorder.stop();
    CompletingFiles::instance().wait();
    EXPECT_FALSE(testkit::readFile("exported.csv").contains("Signal name"));
}

// An export started while another runs waits for nothing, and each tells how it went.
TEST_F(ReceiveView, EachOfTwoExportsTellsHowItWent)
{
    receive({frameOf(kDriveId, "0000FB0000000000", 7)});
    for (const char* name : {"first.csv", "second.csv"}) {
        dialogs.chooseFile(testkit::path(name));
        press(*view, "m_pToolButtonExport");
    }
    EXPECT_TRUE(waitFor([&] { return dialogs.messages().size() == 2; }));
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"Save successful", "Save successful"}));
    for (const char* name : {"first.csv", "second.csv"})
        EXPECT_TRUE(testkit::readFile(name).contains("Signal name")) << name;
}

// An export that fails says so, and is named at the program's end until its box is answered. A view that goes during
// its export leaves it to go on alone, and the program's end waits for it.
TEST_F(ReceiveView, AFailedExportIsToldAndNamedUntilAnswered)
{
    receive({frameOf(kDriveId, "0000FB0000000000", 7)});
    (void)CompletingFiles::instance().takeFailedFiles();
    dialogs.chooseFile("/proc/exported.csv");
    press(*view, "m_pToolButtonExport");
    expectMessage(dialogs, "Unable to write to file!");
    EXPECT_TRUE(CompletingFiles::instance().takeFailedFiles().isEmpty());

    dialogs.chooseFile("/proc/exported.csv");
    press(*view, "m_pToolButtonExport");
    delete view;
    view = nullptr;
    EXPECT_TRUE(waitFor([] { return RunningSaves::instance().isEmpty(); }));
    EXPECT_EQ(CompletingFiles::instance().takeFailedFiles(), QStringList{"/proc/exported.csv"});
}

TEST_F(ReceiveView, ExportsTheTreeAsItIsShown)
{
    press(*view, "m_pToolButtonExport");
    expectMessage(dialogs, "Data is empty");

    receive({frameOf(kDriveId, "0000FB0000000000", 7)});
    dialogs.chooseFile(testkit::path("tree.csv"));
    press(*view, "m_pToolButtonExport");
    expectMessage(dialogs, "Save successful");
    EXPECT_EQ(
        testkit::readFile("tree.csv"),
        "Num,ID,Name,Transmission direction,Time,PGN,Source address,Destination address,Frame type,"
        "Frame format,Data lenght,Data,Comment\r\n"
        "  0,0x00000123,Drive, ,7, , , ,Standard frame,Data frame,8,00 00 FB 00 00 00 00 00 ,\"Engine, wheels\",\r\n"
        " , ,Signal name,Actual value,Unit,Original value,Initial position,Bit width,Proportion,Offset,"
        "Description,Notes,\r\n"
        " ,,Speed,0,km/h,0,0,16,0.1,0,,,\r\n"
        " ,,Temp,-5,C,0xfb,16,8,1,0,Cold,,\r\n");
}

TEST_F(ReceiveView, ALanguageChangeKeepsDatabaseAndDisplayType)
{
    scrollDisplay();
    receive({frameOf(kPagedId, "0001")});
    os::setLanguage(os::Language::Chinese);
    EXPECT_TRUE(waitFor([&] { return view->windowTitle() == "报文解析 - " + testkit::path("test-bus.dbc"); }));
    EXPECT_EQ(model().rowCount(), 0);
    receive(std::vector(2, frameOf(kPagedId, "0001")));
    EXPECT_EQ(cell(1, MessageRow::FrameType), "标准帧");
    os::setLanguage(os::Language::English);
}

TEST_F(ReceiveView, ValueDescriptionsFitTheirColumnInBothLanguages)
{
    const QString longest = "minus five and a half degrees";
    const QString database = databaseFile("VAL_ 512 First 7 \"" + longest.toUtf8() + "\" 8 \"eight\" ;\n");
    for (const auto& [language, loaded] :
         {std::pair(os::Language::Chinese, "加载成功"), std::pair(os::Language::English, "Load successful")}) {
        os::setLanguage(language);
        QCoreApplication::processEvents();
        load(database, loaded);
        // The item view keeps a few pixels of margin on either side.
        const int needed = tree().fontMetrics().horizontalAdvance(longest) + 6;
        EXPECT_GE(tree().header()->sectionSize(MessageRow::Description), needed);
        os::setLanguage(os::Language::Chinese == language ? os::Language::English : os::Language::Chinese);
        QCoreApplication::processEvents();
        EXPECT_GE(tree().header()->sectionSize(MessageRow::Description), needed) << "after a language change";
    }
}

TEST_F(ReplayView, TabReachesTheTreeFirst)
{
    QApplication::setActiveWindow(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QStringList order;
    for (int step = 0; step < 9; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"m_pTreeWidgetMessage", "m_pToolButtonShowID", "m_pButtonClear", "m_pButtonLoad",
                                  "m_comboBoxDisplayType", "m_pToolButtonExport", "m_pPushButtonRunState",
                                  "m_pButtonLoadFile", "m_pTreeWidgetMessage"}));
}

TEST_F(ReceiveView, CanBeDestroyedUnderItsSendDialog)
{
    receive({frameOf(kPagedId, "0001")});
    dialogs.onNext<QMenu>([](QMenu& menu) { menu.actions().first()->trigger(); });
    dialogs.onNext<DBCSendWidget>([&](DBCSendWidget&) { delete view; });
    QTest::mouseClick(view->windowHandle(), Qt::RightButton, {},
                      tree().viewport()->mapTo(view, tree().visualRect(model().index(0, 1)).center()));
    EXPECT_TRUE(waitFor([&] { return !view; }));
}

TEST_F(ReplayView, RecordingsOfEveryFormatGiveTheSameValues)
{
    replayAsEachFormat(
        {frameOf(kDriveId, "D204FB0000000000", 1000), frameOf(0x7, "00", 2000),
         frameOf(kWideId, "05" + QByteArray(122, '0') + "1234", 3000)},
        [&](const QString& ending) {
            EXPECT_EQ(QStringList({value(0, 0), value(0, 1), value(1, 0), value(1, 1), cell(1, MessageRow::FrameType)}),
                      QStringList({"123.4", "-5", "5", "4660", "Extended frame"}))
                << ending.toStdString();
        });
}

TEST_F(ReplayView, ALongLogLosesNoFrameAndSkipsRowsThatAreNone)
{
    constexpr int kCount = 25000;
    scrollDisplay();
    press(*view, "m_pPushButtonRunState");
    read(testkit::writeFile("long.csv", kRecorderCsvHeader + "2,99999999999,,200,0,0,0,2,00 00\n1,5\n" +
                                            QByteArray("1,13:05:07:250,,200,0,0,0,2,00 01\n").repeated(kCount)));
    QTest::qWait(100);
    EXPECT_EQ(model().rowCount(), 0);

    press(*view, "m_pPushButtonRunState");
    EXPECT_TRUE(waitFor([&] { return dialogs.messages().size() == 2; }));
    EXPECT_EQ(dialogs.takeMessages(),
              (QStringList{"1 frame in the file could not be read and was skipped.", "End of reading."}));
    const int last = model().rowCount() - 1;
    EXPECT_EQ(cell(last, MessageRow::Number).toInt(), kCount - 1);
    EXPECT_EQ(cell(last, MessageRow::Time), "47107250");
}

TEST_F(ReplayView, TellsOfUnreadableRowsBeforeItTellsTheEnd)
{
    // The two boxes would cover each other: the end is told once the user has read of the skipped rows.
    QPointer<QMessageBox> notice;
    dialogs.onNext<QMessageBox>([&](QMessageBox& box) { notice = &box; });
    read(testkit::writeFile("bad.csv", "No.,Time,Name,ID,Type,Format,Frame type,Length,Data\n1,5,,0xZZ,0,0,0,1,00\n"));
    ASSERT_TRUE(waitFor([&] { return notice != nullptr; }));
    QTest::qWait(100);
    EXPECT_EQ(dialogs.messages(), QStringList{"1 frame in the file could not be read and was skipped."});
    EXPECT_EQ(readButtonText(), "Read file");

    notice->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(dialogs.waitForMessage("End of reading."));
}

TEST_F(ReplayView, ShowsEveryFrameOfAnyCsvAndTellsOfRowsThatCannotBeRead)
{
    // Column 0 numbers the rows, and column 4 gives no CAN type.
    const QByteArray heading = "No.,Time,Name,ID,Type,Format,Frame type,Length,Data\n";
    const QByteArray wideRow = "3,13:05:07:252,,0x18FEF100,0,0,1,64,05" + QByteArray(122, '0') + "1234\n";
    read(testkit::writeFile("numbered.csv", heading +
                                                "1,13:05:07:250,,0x123,0,0,0,8,D2 04 FB 00 00 00 00 00\n"
                                                "2,13:05:07:251,,0x200,0,0,0,2,01 02\n" +
                                                wideRow +
                                                "4,13:05:07:253,,0xZZ,0,0,0,1,00\n"
                                                "5,13:05:07:254,,0x123\n"));
    EXPECT_TRUE(waitFor([&] { return dialogs.messages().size() == 2; }));
    EXPECT_EQ(dialogs.takeMessages(),
              (QStringList{"2 frames in the file could not be read and were skipped.", "End of reading."}));
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ(QStringList({value(0, 0), value(1, 2), value(2, 0), value(2, 1), cell(2, MessageRow::FrameType)}),
              QStringList({"123.4", "-39", "5", "4660", "Extended frame"}));
    EXPECT_EQ(cell(2, MessageRow::Time), "47107252");

    // The recorder's own log keeps its error rows out, and tells of none.
    QFile file(testkit::path("own.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    Ovix_CANFD_Data error = frameOf(0, "E203050809000063");
    error.errorMarker = 1;
    const auto writer = LogWriter::create(LogFormat::Csv, file, LogDialect::Recording, {});
    ASSERT_TRUE(writer->begin(QDateTime::currentDateTime()) &&
                writer->write(std::vector{error, frameOf(kDriveId, "D204FB0000000000")}) && writer->finish() &&
                file.flush());
    press(*view, "m_pButtonClear");
    read(file.fileName());
    expectMessage(dialogs, "End of reading.");
    EXPECT_EQ(model().rowCount(), 1);
}

TEST_F(ReplayView, TellsOfAFrameLineWhoseTimeCannotBeRead)
{
    read(testkit::writeFile("late.asc", "date Tue Dec 15 10:00:00.000 am 2026\nbase hex  timestamps absolute\n"
                                        "internal events logged\n"
                                        "0.100000 1  123             Rx   d 8 D2 04 FB 00 00 00 00 00\n"
                                        "10000000000.000000 1  123             Rx   d 8 11 22 33 44 55 66 77 88\n"
                                        "10000000000.000000 1  Statistic: D 0 R 0 XD 0 XR 0 E 0 O 0 B 0.00%\n"
                                        "End TriggerBlock\n"));
    EXPECT_TRUE(waitFor([&] { return dialogs.messages().size() == 2; }));
    EXPECT_EQ(dialogs.takeMessages(),
              (QStringList{"1 frame in the file could not be read and was skipped.", "End of reading."}));
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(value(0, 0), "123.4");
}

TEST_F(ReplayView, StoppingLoadingAndClosingInterruptAWait)
{
    readSlowLog();
    EXPECT_EQ(readButtonText(), "Stop read");
    press(*view, "m_pButtonLoadFile");
    expectMessage(dialogs, "End of reading.");
    EXPECT_EQ(value(0, 1), "1");

    press(*view, "m_pButtonClear");
    readSlowLog();
    load(databaseFile());
    EXPECT_EQ(readButtonText(), "Read file");

    readSlowLog();
    view->close();
    EXPECT_TRUE(waitFor([&] { return !view; }));
    EXPECT_EQ(dialogs.messages(), QStringList());
}

TEST_F(ReplayView, ALogThatCannotBeOpenedIsNotReportedAsRead)
{
    read(testkit::writeFile("broken.blf", "no log"));
    EXPECT_TRUE(waitFor([&] { return readButtonText() == "Read file"; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages(), QStringList());
}

namespace {

/// Each of the mixed-kinds file's numbers as a standard and as an extended frame, byte 0 = 5.
std::vector<Ovix_CANFD_Data> framesOfBothKinds(uint64_t firstStamp = 0)
{
    std::vector<Ovix_CANFD_Data> frames;
    for (const uint32_t number : {testkit::kSharedNumber, testkit::kExtendedOnlyNumber, testkit::kStandardOnlyNumber}) {
        for (const uint32_t kind : {0u, ovix::ExtendedBit}) {
            Ovix_CANFD_Data frame{.idWord = number | kind, .timeStamp = firstStamp + 1000 * frames.size()};
            frame.setBytes(bytesOf(QByteArray::fromHex("0500000000000000")));
            frames.push_back(frame);
        }
    }
    return frames;
}

QString mixedKindsFile()
{
    return testkit::writeFile("kinds.dbc", testkit::kMixedKindsDbc);
}

} // namespace

TEST_F(ReceiveView, AFrameIsDecodedOnlyByAMessageOfItsKind)
{
    load(mixedKindsFile());
    const auto rows = [&] {
        QStringList texts;
        for (int row = 0; row < model().rowCount(); ++row)
            texts << cell(row, MessageRow::Name) + ' ' + cell(row, MessageRow::FrameType) + ' ' + value(row, 0);
        return texts;
    };
    receive(framesOfBothKinds());
    EXPECT_EQ(rows(), (QStringList{"StdShared Standard frame 5", "ExtShared Extended frame 10",
                                   "ExtOnly Extended frame 15", "StdOnly Standard frame 20"}));

    // The check list holds both messages of one number, and hides only the one unchecked.
    bool done = false;
    dialogs.onNext<DBCDataWidget>([&](DBCDataWidget& dialog) {
        auto& table = child<QTableWidget>(dialog);
        QStringList names;
        for (int row = 0; row < table.rowCount(); ++row)
            names << table.item(row, 2)->text() + ' ' + table.item(row, 3)->text();
        EXPECT_EQ(names, (QStringList{"0x00000100 StdShared", "0x00000100 ExtShared", "0x00000101 ExtOnly",
                                      "0x00000202 StdOnly"}));
        table.item(1, 0)->setCheckState(Qt::Unchecked);
        press(dialog, "m_pPushButtonOK");
        done = true;
    });
    press(*view, "m_pToolButtonShowID");
    ASSERT_TRUE(waitFor([&] { return done; }));
    press(*view, "m_pButtonClear");
    receive(framesOfBothKinds());
    EXPECT_EQ(rows(),
              (QStringList{"StdShared Standard frame 5", "ExtOnly Extended frame 15", "StdOnly Standard frame 20"}));
}

TEST_F(ReplayView, AReplayedFrameIsDecodedOnlyByAMessageOfItsKind)
{
    load(mixedKindsFile());
    replayAsEachFormat(framesOfBothKinds(1000), [&](const QString& ending) {
        QStringList rows;
        for (int row = 0; row < model().rowCount(); ++row)
            rows << cell(row, MessageRow::Name) + ' ' + value(row, 0);
        EXPECT_EQ(rows, (QStringList{"StdShared 5", "ExtShared 10", "ExtOnly 15", "StdOnly 20"}))
            << ending.toStdString();
    });
}

TEST_F(ReplayView, ANumberAboveTheStandardRangeIsShownByTheExtendedMessageOfTheFile)
{
    // Numbers above 0x7FF without bit 31 are extended messages in a DBC file too.
    load(testkit::writeFile("long.dbc", R"(VERSION ""
NS_ :
BS_:
BU_: Ecu
BO_ 419361024 NoBit31: 8 Ecu
 SG_ First : 0|8@1+ (1,0) [0|255] "" Ecu
BO_ 419361026 FdNoBit31: 8 Ecu
 SG_ Second : 8|8@1+ (1,0) [0|255] "" Ecu
BO_ 2047 Standard7FF: 1 Ecu
 SG_ Low : 0|8@1+ (1,0) [0|255] "" Ecu
BO_ 2147485695 Extended7FF: 1 Ecu
 SG_ High : 0|8@1+ (2,0) [0|510] "" Ecu
)"));
    QStringList logs;
    for (const char* name : {"long.asc", "long.csv", "long.blf"}) {
        logs << testkit::path(name);
        testkit::writeLongNumberLog(logs.back());
    }
    // The same rows under the recorder's heading.
    const QByteArray csv = testkit::readFile("long.csv");
    logs << testkit::writeFile("own.csv", kRecorderCsvHeader + csv.mid(csv.indexOf('\n') + 1));
    for (const QString& name : logs) {
        press(*view, "m_pButtonClear");
        read(name);
        expectMessage(dialogs, "End of reading.");
        QStringList shown;
        for (int row = 0; row < model().rowCount(); ++row)
            shown << cell(row, MessageRow::Name) + ' ' + cell(row, MessageRow::FrameType) + ' ' + value(row, 0);
        EXPECT_EQ(shown, (QStringList{"NoBit31 Extended frame 17", "FdNoBit31 Extended frame 194",
                                      "Standard7FF Standard frame 170", "Extended7FF Extended frame 374"}))
            << qPrintable(name);
    }
}
