#include "tarvelon/j1939obd/tests/composerfixture.h"
#include "widgets/datadetailswdiget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QSettings>

namespace {

QStringList textsOf(const J1939SendRow& row)
{
    return QStringList(row.texts.begin(), row.texts.end()) << QString::number(row.checkState);
}

void clickCell(QTableWidget& table, int row, int column)
{
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(table.item(row, column)).center());
}

TEST_F(Composer, SplitsTheIdentifier)
{
    EXPECT_EQ(edit("lineEdit").text(), "00000000");
    const struct {
        const char *typed, *shown, *segments, *mode;
        int warnings;
    } cases[] = {
        {"18F00101", "18F00101", "Priority:6|R:0|DP:0|PF:F0|PS(GE):01|SA:01|PGN:F001|", "PDU2", 0},
        {"cea00fe", "0CEA00FE", "Priority:3|R:0|DP:0|PF:EA|PS(DA):00|SA:FE|PGN:EA00|", "PDU1", 0},
        {"03000000", "01000000", "Priority:0|R:0|DP:1|PF:00|PS(DA):00|SA:00|PGN:10000|", "PDU1", 1},
        {"FFFFFFFF", "1DFFFFFF", "Priority:7|R:0|DP:1|PF:FF|PS(GE):FF|SA:FF|PGN:1FFFF|", "PDU2", 1},
        {"18 F0", "00000000", "Priority:0|R:0|DP:0|PF:00|PS(DA):00|SA:00|PGN:0|", "PDU1", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        enterIdentifier(each.typed);
        EXPECT_EQ(edit("lineEdit").text(), each.shown);
        EXPECT_EQ(segments().segmentString(), each.segments);
        EXPECT_EQ(box("comboBox").currentText(), each.mode);
        EXPECT_EQ(dialogs.takeMessages().size(), each.warnings);
    }
}

TEST_F(Composer, ChecksEachSegmentAndThePduMode)
{
    enterIdentifier("18EF2101");
    const struct {
        SegmentTable::Row row;
        const char *typed, *kept, *identifier;
        bool rejected;
    } cases[] = {
        {SegmentTable::Priority, "8", "6", "18EF2101", true},
        {SegmentTable::Priority, "3", "3", "0CEF2101", false},
        {SegmentTable::Reserved, "", "0", "0CEF2101", true},
        {SegmentTable::Reserved, "x", "x", "0CEF2101", false},
        {SegmentTable::DataPage, "2", "0", "0CEF2101", true},
        {SegmentTable::PduSpecific, "f", "0F", "0CEF0F01", false},
        {SegmentTable::Source, "1FF", "01", "0CEF0F01", true},
        {SegmentTable::PduFormat, "f5", "F5", "0CF50F01", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        QTableWidgetItem& cell = *segments().item(each.row, SegmentTable::ValueColumn);
        cell.setText(each.typed);
        EXPECT_EQ(cell.text(), each.kept);
        EXPECT_EQ(edit("lineEdit").text(), each.identifier);
        EXPECT_EQ(segments().item(each.row, SegmentTable::StatusColumn)->text(), "Valid");
        EXPECT_EQ(dialogs.titles(), each.rejected ? QStringList{"Invalid Input"} : QStringList{});
        dialogs.takeMessages();
    }

    click("pushButton_2");
    click("pushButton");
    const QString pdu1 = "In PDU1 mode, PF (bits 16-23 of the ID) must be less than 0xF0 (240).";
    EXPECT_EQ(dialogs.takeMessages(), QStringList({pdu1, pdu1}));
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(isIdle());

    box("comboBox").setCurrentIndex(1);
    EXPECT_EQ(edit("lineEdit").text(), "00F00000");
    segments().item(SegmentTable::PduFormat, SegmentTable::ValueColumn)->setText("EF");
    click("pushButton_2");
    EXPECT_TRUE(dialogs.takeMessages().value(0).startsWith("In PDU2 mode"));
}

TEST_F(Composer, WarnsOnceThoughTheWarningTakesTheFocus)
{
    const auto focus = [this](QWidget& widget) {
        window->activateWindow();
        widget.setFocus();
        return testkit::waitFor([&] { return widget.hasFocus(); });
    };
    ASSERT_TRUE(focus(edit("lineEdit")));
    enterIdentifier("1AF00101");
    EXPECT_EQ(edit("lineEdit").text(), "18F00101");
    EXPECT_EQ(dialogs.takeMessages().size(), 1);

    ASSERT_TRUE(focus(segments()));
    QTableWidgetItem* priority = segments().item(SegmentTable::Priority, SegmentTable::ValueColumn);
    segments().editItem(priority);
    auto& editor = testkit::child<QLineEdit>(segments());
    testkit::type(editor, "8");
    QTest::keyClick(&editor, Qt::Key_Return);
    ASSERT_TRUE(testkit::waitFor([&] { return !segments().findChild<QLineEdit*>(); }));
    EXPECT_EQ(priority->text(), "6");
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
}

TEST_F(Composer, ShapesLengthAndData)
{
    compose("18EF2101", 2000, "abcde");
    EXPECT_EQ(edit("lineEdit_2").text(), "1785");
    EXPECT_EQ(edit("lineEdit_3").text(), "AB CD E");

    for (const auto& [identifier, length] : {std::pair{"18F00101", "1785"}, {"18EF2101", "8"}}) {
        enterIdentifier(identifier);
        box("comboBox_6").setCurrentIndex(1);
        box("comboBox_6").setCurrentIndex(0);
        EXPECT_EQ(edit("lineEdit_2").text(), length);
    }

    dialogs.onNext<DataDetailsWdiget>([](DataDetailsWdiget& editor) { editor.reject(); });
    click("pushButton_3");
    EXPECT_EQ(edit("lineEdit_3").text(), "AB CD E");
    dialogs.onNext<DataDetailsWdiget>([](DataDetailsWdiget& editor) { editor.accept(); });
    click("pushButton_3");
    EXPECT_EQ(edit("lineEdit_3").text(), "AB CD 0E 00 00 00 00 00");
}

TEST_F(Composer, KeepsRowsAndBringsThemBack)
{
    compose("18F00101", 8, "0102");
    click("pushButton_2");
    EXPECT_EQ(textsOf(list().rowAt(0)),
              QStringList({"1", "Normal", "PDU2", "Priority:6|R:0|DP:0|PF:F0|PS(GE):01|SA:01|PGN:F001|", "CAN",
                           "ID:18F00101 | Extended Frame | Data Frame | Len:8", "01 02", "1", "1", "2"}));
    box("comboBox_6").setCurrentIndex(2);
    testkit::type(edit("lineEdit_5"), "020");
    compose("0CEA00FE", 12, "ff");
    click("pushButton_2");
    click("pushButton_2");

    const auto composed = [this] {
        return QStringList{edit("lineEdit").text(),   box("comboBox").currentText(), box("comboBox_6").currentText(),
                           edit("lineEdit_2").text(), edit("lineEdit_3").text(),     edit("lineEdit_5").text()};
    };
    clickCell(list(), 0, J1939SendRow::SendMode);
    EXPECT_EQ(composed(), QStringList({"18F00101", "PDU2", "CAN", "8", "01 02", "1"}));
    clickCell(list(), 1, J1939SendRow::SendMode);
    EXPECT_EQ(composed(), QStringList({"0CEA00FE", "PDU1", "CANFD BRS", "12", "FF", "20"}));

    dialogs.onNext<QMenu>([](QMenu& menu) {
        menu.actions().first()->trigger();
        menu.close();
    });
    Q_EMIT list().customContextMenuRequested({});
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_EQ(list().rowAt(1).texts[J1939SendRow::SerialNumber], "2");
    click("cancelButton");
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(Composer, EditsTheDataOfARow)
{
    import(
        R"([{"detail": "id:18F00101 len:4", "cantype": "CAN"}, {"detail": "ID:18F00101 Len:1786", "cantype": "CAN"}])");
    const QWidget& cell = *list().cellWidget(0, J1939SendRow::Data);
    testkit::type(testkit::child<QLineEdit>(cell), "abcde");
    EXPECT_EQ(list().rowAt(0).texts[J1939SendRow::Data], "AB CD E");

    int editors = 0;
    for (int row : {0, 1}) {
        dialogs.onNext<DataDetailsWdiget>([&](DataDetailsWdiget& editor) {
            ++editors;
            editor.accept();
        });
        testkit::child<QPushButton>(*list().cellWidget(row, J1939SendRow::Data)).click();
    }
    EXPECT_EQ(list().rowAt(0).texts[J1939SendRow::Data], "AB CD 0E 00");
    EXPECT_EQ(editors, 1) << "the second row needs more than 255 packets";
}

TEST_F(Composer, ComesBackAsEscapeLeftIt)
{
    box("comboBox_6").setCurrentIndex(1);
    testkit::type(edit("lineEdit_5"), "25");
    compose("18FEF100", 20, "0102");
    switchToChinese();
    click("pushButton_2");
    click("pushButton_2");
    list().item(1, J1939SendRow::SerialNumber)->setCheckState(Qt::Unchecked);
    const std::vector<J1939SendRow> rows = list().rows();

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    const QSettings file(testkit::path("config_j1939.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.value("LastConfig/time").toString(), "25");
    EXPECT_EQ(file.value("TableData/2/col6").toString(), "01 02");

    open();
    EXPECT_EQ(segments().segmentString(), "Priority:6|R:0|DP:0|PF:FE|PS(GE):F1|SA:00|PGN:FEF1|");
    EXPECT_EQ(box("comboBox_6").currentText(), "CANFD");
    EXPECT_EQ(edit("lineEdit_2").text(), "20");
    ASSERT_EQ(list().rowCount(), 2);
    for (int row : {0, 1})
        EXPECT_EQ(textsOf(list().rowAt(row)), textsOf(rows[row]));
}

TEST_F(Composer, WorksWithIncompleteSettings)
{
    for (const QByteArray frameType : {"", "FrameType=1\n"}) {
        testkit::writeFile("config_j1939.ini",
                           "[LastConfig]\nProtocol=9\n" + frameType + "[TableData]\nsize=2000000000\n1\\col1=x\n");
        open();
        click("pushButton_2");
        ASSERT_EQ(list().rowCount(), 2);
        EXPECT_EQ(textsOf(list().rowAt(0)), QStringList({"1", "x", "", "", "", "", " ", "", "", "0"}));
        EXPECT_EQ(textsOf(list().rowAt(1)).mid(4, 3),
                  QStringList({"CAN", "ID:18F00101 | Extended Frame | Data Frame | Len:8", "00 00 00 00 00 00 00 00"}));
    }
}

TEST_F(Composer, ExportsAndImportsTheList)
{
    click("pushButton_5");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Current list is empty, nothing to export!"});

    const QByteArray json = R"([{"checked": false, "type": "a", "mesdis": "b", "mesil": "c", "cantype": "d",
                                 "detail": "扩展帧", "data": "01 02", "limit": 3, "interval": 40}])";
    EXPECT_EQ(import(json), "Successfully imported 1 records");
    EXPECT_EQ(textsOf(list().rowAt(0)), QStringList({"1", "a", "b", "c", "d", "扩展帧", "01 02", "3", "40", "0"}));
    dialogs.chooseFile(testkit::path("out.json"));
    click("pushButton_5");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"List successfully exported to: \n" + testkit::path("out.json")});
    EXPECT_EQ(QJsonDocument::fromJson(testkit::readFile("out.json")), QJsonDocument::fromJson(json));

    dialogs.chooseFile("/proc/out.json");
    click("pushButton_5");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Unable to write to file!"});

    for (const char* bad : {"", "{}", "[{"}) {
        EXPECT_EQ(import(bad), "The file is not a valid JSON format!");
        EXPECT_EQ(list().rowCount(), 1);
    }
    EXPECT_EQ(import(R"([7, {"limit": 2.5, "interval": 3000000000, "type": 1}])"), "Successfully imported 1 records");
    EXPECT_EQ(textsOf(list().rowAt(0)), QStringList({"1", "", "", "", "", "", " ", "1", "100", "2"}));
    EXPECT_EQ(import("[]"), "Successfully imported 0 records");
    EXPECT_EQ(list().rowCount(), 0);
}

} // namespace
