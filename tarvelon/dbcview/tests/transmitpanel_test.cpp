#include "tarvelon/dbcview/transmit/dataeditor.h"
#include "tarvelon/dbcview/transmit/dbctransmitwidget.h"
#include "tarvelon/dbcview/transmit/sendlisttable.h"
#include "tarvelon/dbcview/transmit/sendtasks.h"
#include "tarvelon/dbcview/transmit/signaltable.h"
#include "testing/dbc/mixedkinds.h"
#include "testing/dbcviewkit/fixtures.h"
#include "widgets/datadetailswdiget.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using testkit::child;
using testkit::waitFor;

namespace {

class TransmitPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        panel.show();
        dialogs.chooseFile(databaseFile());
        press(panel, "m_pLoadDBC");
        expectMessage(dialogs, "Load successful");
    }

    void add(const QString& name)
    {
        tree.setCurrentItem(tree.findItems(name, Qt::MatchRecursive | Qt::MatchCaseSensitive).at(0));
        bool added = false;
        dialogs.onNext<QMenu>([&](QMenu& menu) {
            menu.actions().first()->trigger();
            added = menu.close();
        });
        Q_EMIT tree.customContextMenuRequested({});
        ASSERT_TRUE(waitFor([&] { return added; }));
    }

    void clickRow(int row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row, SendListTable::Name)).center());
    }

    void import(const QByteArray& json)
    {
        dialogs.chooseFile(testkit::writeFile("list.json", json));
        press(panel, "m_Import");
    }

    void enter(int row, int column, const QString& text) { values.item(row, column)->setText(text); }
    QString shown(int row) const
    {
        return values.item(row, SignalTable::RawValue)->text() + ' ' +
               values.item(row, SignalTable::ActualValue)->text();
    }
    QComboBox& descriptions(int row)
    {
        return *static_cast<QComboBox*>(values.cellWidget(row, SignalTable::Description));
    }
    QString data(int row) const { return list.dataEditor(row)->text(); }
    /// Each checked row as it goes out: its identifier and kind.
    static QStringList sendAll(DBCTransmitWidget& window)
    {
        QStringList sent;
        const auto connection =
            QObject::connect(&window, &DBCTransmitWidget::DBCSend, [&](const std::vector<TaskData>& tasks) {
                for (const TaskData& task : tasks)
                    sent << QString::number(task.id, 16) + (task.frameType ? " extended" : " standard");
            });
        press(window, "m_ListSend");
        press(window, "m_ListStop");
        QObject::disconnect(connection);
        return sent;
    }
    QString names() const
    {
        QStringList all;
        for (const SendListRow& row : list.rows())
            all << row.name + (row.checked ? "+" : "-");
        return all.join(' ');
    }

    std::atomic<bool> open = false;
    testkit::Dialogs dialogs;
    DBCTransmitWidget panel{open};
    QTreeWidget& tree = child<QTreeWidget>(panel);
    SendListTable& list = child<SendListTable>(panel);
    SignalTable& values = child<SignalTable>(panel);
};

} // namespace

TEST_F(TransmitPanel, FiltersByTheChosenField)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "pag", "Paged"}, {1, "fef1", "Wide"}, {2, "engine", "Drive"}};
    for (const auto& [field, text, name] : cases) {
        child<QComboBox>(panel, "m_pFilterCondition").setCurrentIndex(field);
        testkit::type(child<QLineEdit>(panel, "m_pFilterInput"), text);
        ASSERT_EQ(tree.topLevelItemCount(), 1) << text;
        EXPECT_EQ(tree.topLevelItem(0)->text(0), name);
    }
}

TEST_F(TransmitPanel, AnEntryChangesOnlyItsOwnBits)
{
    add("Temp");
    EXPECT_EQ(data(0), "00 00 00 00 00 00 00 00 ");
    EXPECT_EQ(descriptions(1).currentIndex(), -1);

    list.dataEditor(0)->setText("00 00 00 AA");
    enter(0, SignalTable::ActualValue, "0.3");
    enter(1, SignalTable::ActualValue, "-5.4");
    EXPECT_EQ(data(0), "03 00 FB AA 00 00 00 00 ");
    EXPECT_EQ(shown(1), "000000FB -5.000000");
    EXPECT_EQ(descriptions(1).currentText(), "-5 - Cold");

    enter(1, SignalTable::RawValue, "d8");
    EXPECT_EQ(shown(1), "000000D8 -40.000000");
    for (const auto& [column, text] :
         {std::pair{SignalTable::RawValue, "D7"}, {SignalTable::RawValue, "101"}, {SignalTable::ActualValue, "101"}}) {
        enter(1, column, text);
        expectMessage(dialogs, "The entered value is out of range");
        EXPECT_EQ(shown(1), "000000D8 -40.000000");
        EXPECT_EQ(data(0), "03 00 D8 AA 00 00 00 00 ");
    }
}

TEST_F(TransmitPanel, ValueDescriptionsFitTheirBoxes)
{
    dialogs.chooseFile(databaseFile("VAL_ 512 First 7 \"minus five and a half degrees\" 8 \"eight\" ;\n"));
    press(panel, "m_pLoadDBC");
    expectMessage(dialogs, "Load successful");
    add("First");
    QComboBox& box = descriptions(1);
    ASSERT_EQ(box.itemText(0), "7 - minus five and a half degrees");
    const int needed = box.sizeHint().width();
    EXPECT_GE(box.width(), needed);

    add("Temp");
    EXPECT_GE(descriptions(1).width(), needed) << "the column does not shrink";
}

TEST_F(TransmitPanel, OverlappingWideAndMisplacedSignals)
{
    enum { First = 1, Second, Outside };
    add("Paged");
    Q_EMIT descriptions(Second).activated(0);
    EXPECT_EQ(shown(Second), "00000002 -39.000000");
    enter(First, SignalTable::RawValue, "9");
    EXPECT_EQ(shown(Second), "00000009 -35.500000");
    enter(Outside, SignalTable::RawValue, "1");
    expectMessage(dialogs, "The entered value is out of range");
    EXPECT_EQ(shown(Outside) + data(0), " 00 09 ");

    add("Wide");
    enter(0, SignalTable::RawValue, "8000000000000001");
    EXPECT_EQ(data(1).left(24), "01 00 00 00 00 00 00 80 ");
    enter(0, SignalTable::ActualValue, "18446744073709551616");
    expectMessage(dialogs, "The entered value is out of range");
    EXPECT_EQ(data(1).left(24), "01 00 00 00 00 00 00 80 ");
    enter(0, SignalTable::ActualValue, "18446744073709551615");
    EXPECT_EQ(data(1).left(24), "FF FF FF FF FF FF FF FF ");

    add("Huge");
    expectMessage(dialogs, "Data len error");
    EXPECT_EQ(list.rowCount(), 2);
}

TEST_F(TransmitPanel, AWholeNumberGoesOutAsTyped)
{
    dialogs.chooseFile(databaseFile("BO_ 1024 Exact: 8 Ecu\n"
                                    " SG_ Big : 0|64@1- (1,0) [-9223372036854775808|9223372036854775807] \"\" Ecu\n"));
    press(panel, "m_pLoadDBC");
    expectMessage(dialogs, "Load successful");
    add("Exact");
    for (const auto& [typed, payload] : {std::pair{"9223372036854775806", "FE FF FF FF FF FF FF 7F "},
                                         {"\u22129223372036854775807", "01 00 00 00 00 00 00 80 "},
                                         {"-9223372036854775807.5", "00 00 00 00 00 00 00 80 "}}) {
        enter(0, SignalTable::ActualValue, typed);
        EXPECT_EQ(data(0), payload) << typed;
    }
    enter(0, SignalTable::ActualValue, "-9223372036854775808.4999");
    expectMessage(dialogs, "The entered value is out of range");
    EXPECT_EQ(values.item(0, SignalTable::RawValue)->text(), "8000000000000000");
    EXPECT_EQ(data(0), "00 00 00 00 00 00 00 80 ");

    add("Wide");
    enter(0, SignalTable::ActualValue, "1.8446744073709551614e19");
    EXPECT_EQ(values.item(0, SignalTable::RawValue)->text(), "FFFFFFFFFFFFFFFE");
    EXPECT_EQ(data(1).left(24), "FE FF FF FF FF FF FF FF ");
}

TEST_F(TransmitPanel, TheSignalTableStaysWithItsRow)
{
    add("Paged");
    add("Drive");
    press(panel, "m_Add");
    clickRow(0);
    press(panel, "m_Up");
    press(panel, "m_Down");
    EXPECT_EQ(names(), "Drive+ Paged+ Drive-");

    list.selectRow(2);
    press(panel, "m_Down");
    press(panel, "m_Up");
    press(panel, "m_Invert");
    EXPECT_EQ(names(), "Drive- Drive+ Paged-");
    enter(0, SignalTable::RawValue, "7");
    EXPECT_EQ(data(2), "07 00 ");

    press(panel, "m_Delete");
    EXPECT_EQ(values.rowCount(), 4);
    list.selectRow(1);
    press(panel, "m_Delete");
    EXPECT_EQ(values.rowCount(), 0);
    press(panel, "m_All");
    EXPECT_EQ(names(), "Drive+");
}

TEST_F(TransmitPanel, DataIsTypedInPairsOrEditedByteByByte)
{
    add("Paged");
    auto& line = child<QLineEdit>(*list.dataEditor(0));
    testkit::type(line, "12g3a");
    EXPECT_EQ(data(0), "12 3A");
    EXPECT_EQ(shown(0), "00000012 18.000000");
    line.setCursorPosition(2);
    QTest::keyClick(&line, Qt::Key_Backspace);
    EXPECT_EQ(data(0), "13 A");
    EXPECT_EQ(line.cursorPosition(), 1);

    dialogs.onNext<DataDetailsWdiget>([](DataDetailsWdiget& dialog) { dialog.accept(); });
    testkit::click(child<QPushButton>(*list.dataEditor(0)));
    EXPECT_TRUE(waitFor([&] { return data(0) == "01 3A"; }));

    line.setText("07");
    dialogs.onNext<DataDetailsWdiget>([](DataDetailsWdiget& dialog) { dialog.accept(); });
    testkit::click(child<QPushButton>(*list.dataEditor(0)));
    EXPECT_TRUE(waitFor([&] { return shown(0) == "00000007 7.000000"; }));
}

TEST_F(TransmitPanel, ExportAndImportRestoreTheList)
{
    add("Drive");
    enter(0, SignalTable::ActualValue, "0.3");
    add("Wide");
    static_cast<QComboBox*>(list.cellWidget(1, SendListTable::CanType))->setCurrentIndex(2);
    press(panel, "m_Add");
    auto& mode = child<QComboBox>(panel, "m_SendModel");
    mode.setCurrentIndex(TimedSend);
    const std::vector<SendListRow> rows = list.rows();

    dialogs.chooseFile(testkit::path("saved.json"));
    press(panel, "m_Export");
    expectMessage(dialogs, "Save successful");
    const QByteArray json = testkit::readFile("saved.json");
    EXPECT_EQ(QJsonDocument(QJsonDocument::fromJson(json)["CanMesage0"].toObject()).toJson(QJsonDocument::Compact),
              R"({"CanID":"123","CanType":"0","CheckState":"1","Data":"03 00 00 00 00 00 00 00 ","DataLen":"8",)"
              R"("MesName":"Drive","SendInterval":"0","SendTimes":"1"})");

    press(panel, "m_Import"); // cancelled
    import("{");
    import(R"({"CanDataNum": "0"})");
    EXPECT_EQ(list.rows(), rows);

    press(panel, "m_Clear");
    mode.setCurrentIndex(SequentialSend);
    import(json);
    expectMessage(dialogs, "Load successful");
    EXPECT_EQ(list.rows(), rows);
    EXPECT_EQ(mode.currentIndex(), TimedSend);
    EXPECT_EQ(panel.windowTitle(), ' ' + testkit::path("test-bus.dbc"));
    clickRow(0);
    EXPECT_EQ(shown(0), "00000003 0.300000");
}

TEST_F(TransmitPanel, AnImportedFileIsNotTrusted)
{
    add("Wide");
    import(R"({"fileName": "missing.dbc", "CanDataNum": "4000000000", "SendModel": "7",
               "CanMesage0": {"CanID": "18FEF100", "CanType": "3", "DataLen": "99999", "SendTimes": 4},
               "CanMesage2": {}})");
    expectMessage(dialogs, "Error parsing DBC file");
    // Without a kind of its own, the row takes the one that the panel holds for its identifier.
    const std::vector<SendListRow> expected{{.id = "18fef100", .length = "99999", .extended = true}};
    EXPECT_EQ(list.rows(), expected);
    EXPECT_EQ(child<QComboBox>(panel, "m_SendModel").currentIndex(), SequentialSend);

    testkit::click(child<QPushButton>(*list.dataEditor(0)));
    expectMessage(dialogs, "Data len error");
    press(panel, "m_All");
    press(panel, "m_ListSend");
    expectMessage(dialogs, "Data len error");
    EXPECT_TRUE(child<QPushButton>(panel, "m_ListSend").isEnabled());
}

TEST(SendTasks, RefusesWhatNoFrameOrTransferCanCarry)
{
    const struct {
        const char* id;
        int kind;
        const char* length;
        DbcProtocol protocol;
        const char* outcome;
    } cases[] = {
        {"7ff", 0, "8", CanDatabase, "standard"},   {"800", 0, "8", CanDatabase, "extended"},
        {"20000000", 0, "8", CanDatabase, "id"},    {"12g", 0, "8", CanDatabase, "id"},
        {"1", 0, "9", CanDatabase, "length"},       {"1", 2, "64", CanDatabase, "standard"},
        {"1", 1, "65", CanDatabase, "length"},      {"1", 0, "1785", J1939Database, "standard"},
        {"1", 0, "1786", J1939Database, "length"},  {"1", 1, "16065", J1939Database, "standard"},
        {"1", 2, "16066", J1939Database, "length"},
    };
    for (const auto& entry : cases) {
        const SendListRow row{.checked = true, .id = entry.id, .protocol = entry.kind, .length = entry.length};
        const auto result = tasksOf({{.checked = false, .id = "unused"}, row}, entry.protocol);
        QString outcome;
        if (const auto* fault = std::get_if<SendListFault>(&result))
            outcome = *fault == SendListFault::Length ? "length" : "id";
        else
            outcome = std::get<0>(result).at(0).frameType ? "extended" : "standard";
        EXPECT_EQ(outcome, entry.outcome) << entry.id << ' ' << entry.length;
    }
}

TEST_F(TransmitPanel, MessagesOfOneNumberKeepTheirOwnKind)
{
    dialogs.chooseFile(testkit::writeFile("kinds.dbc", testkit::kMixedKindsDbc));
    press(panel, "m_pLoadDBC");
    expectMessage(dialogs, "Load successful");
    QStringList listed;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        listed << tree.topLevelItem(row)->text(0) + ' ' + tree.topLevelItem(row)->text(1);
    EXPECT_EQ(listed, (QStringList{"StdShared 0x00000100", "ExtShared 0x00000100", "ExtOnly 0x00000101",
                                   "StdOnly 0x00000202"}));

    add("StdShared");
    add("ExtShared");
    press(panel, "m_Add"); // a copy of the extended one
    const auto kinds = [&] {
        QStringList all;
        for (const SendListRow& row : list.rows())
            all << row.name + ' ' + row.id + (row.extended ? " extended" : " standard");
        return all;
    };
    EXPECT_EQ(kinds(), (QStringList{"StdShared 100 standard", "ExtShared 100 extended", "ExtShared 100 extended"}));
    const auto tasks = std::get<0>(tasksOf(list.rows(), CanDatabase));
    EXPECT_FALSE(tasks.at(0).frameType);
    EXPECT_TRUE(tasks.at(1).frameType);

    // A retyped identifier takes the kind of the rows that have it.
    add("StdOnly");
    list.item(1, SendListTable::Id)->setText("202");
    list.item(3, SendListTable::Id)->setText("100");
    EXPECT_EQ(kinds(), (QStringList{"StdShared 100 standard", "ExtShared 202 standard", "ExtShared 100 extended",
                                    "StdOnly 100 standard"}));

    // A list saved before: the frame type field picks the message of a number, and its absence the standard one.
    import(R"({"fileName": ")" + testkit::path("kinds.dbc").toUtf8() + R"(", "CanDataNum": "3", "SendModel": "0",
               "CanMesage0": {"CanID": "100", "MesName": "ExtShared", "FrameType": "1", "DataLen": "8"},
               "CanMesage1": {"CanID": "100", "MesName": "StdShared", "DataLen": "8"},
               "CanMesage2": {"CanID": "101", "MesName": "ExtOnly", "FrameType": "1", "DataLen": "8"}})");
    expectMessage(dialogs, "Load successful");
    EXPECT_EQ(kinds(), (QStringList{"ExtShared 100 extended", "StdShared 100 standard", "ExtOnly 101 extended"}));
    for (const auto& [row, signal] : {std::pair{0, "ExtValue"}, {1, "StdValue"}, {2, "ExtOnlyValue"}}) {
        clickRow(row);
        EXPECT_EQ(values.item(0, SignalTable::Name)->text(), signal) << row;
    }

    dialogs.chooseFile(testkit::path("kinds.json"));
    press(panel, "m_Export");
    expectMessage(dialogs, "Save successful");
    const QJsonDocument saved = QJsonDocument::fromJson(testkit::readFile("kinds.json"));
    EXPECT_EQ(saved["CanMesage0"]["FrameType"].toString(), "1");
    EXPECT_TRUE(saved["CanMesage1"]["FrameType"].isUndefined());

    // Where the kinds of one number were not told apart, a list gave all its rows of that number the kind of the
    // message added last. The name tells which of the two a row is, also where the row gives a kind.
    for (const QByteArray frameType : {"", R"("FrameType": "1",)"}) {
        import(R"({"fileName": ")" + testkit::path("kinds.dbc").toUtf8() + R"(", "CanDataNum": "4", "SendModel": "0",
                   "CanMesage0": {"CanID": "100", "CheckState": "1", "MesName": "ExtShared", )" +
               frameType + R"( "DataLen": "8"},
                   "CanMesage1": {"CanID": "100", "CheckState": "1", "MesName": "StdShared", )" +
               frameType + R"( "DataLen": "8"},
                   "CanMesage2": {"CanID": "100", "CheckState": "1", "MesName": "Renamed", )" +
               frameType + R"( "DataLen": "8"},
                   "CanMesage3": {"CanID": "101", "MesName": "ExtOnly", "DataLen": "8"}})");
        expectMessage(dialogs, "Load successful");
        const QString renamed = frameType.isEmpty() ? "Renamed 100 standard" : "Renamed 100 extended";
        EXPECT_EQ(kinds(),
                  (QStringList{"ExtShared 100 extended", "StdShared 100 standard", renamed, "ExtOnly 101 extended"}))
            << frameType.toStdString();
        const auto sent = std::get<0>(tasksOf(list.rows(), CanDatabase));
        EXPECT_TRUE(sent.at(0).frameType);
        EXPECT_FALSE(sent.at(1).frameType);
    }
    dialogs.chooseFile(testkit::path("kinds.json"));
    press(panel, "m_Export");
    expectMessage(dialogs, "Save successful");
    const QJsonDocument mended = QJsonDocument::fromJson(testkit::readFile("kinds.json"));
    EXPECT_EQ(mended["CanMesage0"]["FrameType"].toString(), "1");
    EXPECT_TRUE(mended["CanMesage1"]["FrameType"].isUndefined());
}

TEST_F(TransmitPanel, ARowWithoutAKindIsSentAsTheMessageItNames)
{
    dialogs.chooseFile(testkit::writeFile("kinds.dbc", testkit::kMixedKindsDbc));
    press(panel, "m_pLoadDBC");
    expectMessage(dialogs, "Load successful");
    add("ExtOnly");

    // Rows as another program writes them, without "FrameType". Where no message of its number has the row's name,
    // the row takes the kind that the panel holds for the identifier, here by the message added above, else standard.
    const std::pair<const char*, const char*> rows[] = {{"202", "StdOnly"},   {"101", "ExtOnly"}, {"100", "StdShared"},
                                                        {"100", "ExtShared"}, {"101", "Other"},   {"303", "Other"},
                                                        {"202", "ExtOnly"}};
    QJsonObject file{{"fileName", testkit::path("kinds.dbc")}, {"CanDataNum", "7"}, {"SendModel", "0"}};
    for (size_t row = 0; row < std::size(rows); ++row) {
        file.insert("CanMesage" + QString::number(row), QJsonObject{{"CheckState", "1"},
                                                                    {"CanID", rows[row].first},
                                                                    {"MesName", rows[row].second},
                                                                    {"SendTimes", "1"},
                                                                    {"DataLen", "8"}});
    }
    import(QJsonDocument(file).toJson());
    expectMessage(dialogs, "Load successful");
    EXPECT_EQ(sendAll(panel), (QStringList{"202 standard", "101 extended", "100 standard", "100 extended",
                                           "101 extended", "303 standard", "202 standard"}));
    for (const auto& [row, signal] : {std::pair{1, "ExtOnlyValue"}, {2, "StdValue"}, {3, "ExtValue"}}) {
        clickRow(row);
        EXPECT_EQ(values.item(0, SignalTable::Name)->text(), signal) << row;
    }

    // Moved and copied, a row keeps its kind; written and read again, the list is sent as before.
    list.selectRow(1);
    press(panel, "m_Down");
    press(panel, "m_Add");
    press(panel, "m_All");
    const QStringList moved{"202 standard", "100 standard", "101 extended", "100 extended",
                            "101 extended", "303 standard", "202 standard", "202 standard"};
    EXPECT_EQ(sendAll(panel), moved);
    dialogs.chooseFile(testkit::path("kinds.json"));
    press(panel, "m_Export");
    expectMessage(dialogs, "Save successful");
    const QJsonDocument saved = QJsonDocument::fromJson(testkit::readFile("kinds.json"));
    EXPECT_EQ(saved["CanMesage2"]["FrameType"].toString(), "1");
    EXPECT_TRUE(saved["CanMesage1"]["FrameType"].isUndefined());

    std::atomic<bool> freshOpen = false;
    DBCTransmitWidget fresh{freshOpen};
    fresh.show();
    dialogs.chooseFile(testkit::path("kinds.json"));
    press(fresh, "m_Import");
    expectMessage(dialogs, "Load successful");
    EXPECT_EQ(sendAll(fresh), moved);
}

TEST_F(TransmitPanel, AListThatTellsTheKindsOfANumberApartIsSentAsWritten)
{
    dialogs.chooseFile(testkit::writeFile("kinds.dbc", testkit::kMixedKindsDbc));
    press(panel, "m_pLoadDBC");
    expectMessage(dialogs, "Load successful");
    add("StdShared");
    add("ExtShared");
    add("StdOnly");
    press(panel, "m_Add");
    list.item(3, SendListTable::Id)->setText("100");
    press(panel, "m_All");
    const QStringList written{"100 standard", "100 extended", "202 standard", "100 standard"};
    ASSERT_EQ(sendAll(panel), written);

    // The retyped row is written without "FrameType" beside an extended row of its number, which it is not.
    dialogs.chooseFile(testkit::path("kinds.json"));
    press(panel, "m_Export");
    expectMessage(dialogs, "Save successful");
    std::atomic<bool> freshOpen = false;
    DBCTransmitWidget fresh{freshOpen};
    fresh.show();
    dialogs.chooseFile(testkit::path("kinds.json"));
    press(fresh, "m_Import");
    EXPECT_EQ(sendAll(fresh), written) << "before the database is loaded again";
    expectMessage(dialogs, "Load successful");
    EXPECT_EQ(sendAll(fresh), written);

    // Moved and copied, the rows keep their kinds. A row that the list leaves without a kind beside an extended row
    // of its number is standard, unless its name is that of the number's extended message.
    auto& freshList = child<SendListTable>(fresh);
    freshList.selectRow(3);
    press(fresh, "m_Up");
    press(fresh, "m_Add");
    press(fresh, "m_All");
    EXPECT_EQ(sendAll(fresh),
              (QStringList{"100 standard", "100 extended", "100 standard", "202 standard", "202 standard"}));

    const std::pair<const char*, const char*> rows[] = {
        {"101", "ExtOnly"}, {"101", "StdOnly"}, {"101", "ExtOnly"}, {"202", "Other"}};
    QJsonObject file{{"fileName", testkit::path("kinds.dbc")}, {"CanDataNum", "4"}, {"SendModel", "0"}};
    for (size_t row = 0; row < std::size(rows); ++row) {
        QJsonObject object{{"CheckState", "1"},
                           {"CanID", rows[row].first},
                           {"MesName", rows[row].second},
                           {"SendTimes", "1"},
                           {"DataLen", "8"}};
        if (row == 0)
            object.insert("FrameType", "1");
        file.insert("CanMesage" + QString::number(row), object);
    }
    import(QJsonDocument(file).toJson());
    expectMessage(dialogs, "Load successful");
    EXPECT_EQ(sendAll(panel), (QStringList{"101 extended", "101 standard", "101 extended", "202 standard"}));
}
