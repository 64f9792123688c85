#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"
#include "tools/offline/channalpagewidget.h"
#include "tools/offline/sendlisttable.h"
#include "tools/offline/tembor.h"
#include "widgets/datadetailswdiget.h"
#include "widgets/switchbutton.h"
#include "widgets/taskdatawidget.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

using sim::Fault;
using testkit::child;
using Column = SendListTable::Column;

namespace {

// The form's buttons and the entries of the model selector.
constexpr char kConnect[] = "pushButton", Save[] = "pushButton_2", Load[] = "pushButton_3", Read[] = "pushButton_4",
               Write[] = "pushButton_5", Up[] = "pushButton_6", Down[] = "pushButton_7";
enum Model { OneChannel, TwoChannels, FourChannels, EightChannels };

const QString kRow = "0, 123, 0, 0, 1, 1, 100, 2, 11 22";

class TemborTest : public testing::Test
{
protected:
    TemborTest() { start("[Language]\nValue=1\n"); }

    void start(const QByteArray& settings)
    {
        window.reset();
        testkit::writeFile("Config.ini", settings);
        window = std::make_unique<Tembor>();
        window->show();
    }

    /// Gives the messages that the click caused.
    QString press(QWidget& widget)
    {
        testkit::click(widget);
        return messagesWhenIdle();
    }
    QString messagesWhenIdle()
    {
        EXPECT_TRUE(testkit::waitFor([&] { return window->centralWidget()->isEnabled(); }));
        return dialogs.takeMessages().join('|');
    }
    QString press(const char* button) { return press(child<QPushButton>(*window, button)); }

    void connectAs(Model model)
    {
        modelSelector().setCurrentIndex(model);
        ASSERT_EQ(press(kConnect), "");
        adapter.clearHistory();
    }

    QString loadFile(const QByteArray& content)
    {
        dialogs.chooseFile(testkit::writeFile("in.txt", content));
        return press(Load);
    }
    QString load(const QStringList& rows, const QJsonArray& pages = {}, int sendType = 0)
    {
        const QJsonObject root{
            {"CANParam", pages}, {"SendType", sendType}, {"Tembors", QJsonArray::fromStringList(rows)}};
        return loadFile(QJsonDocument(root).toJson());
    }

    void chooseFromMenu(const QString& text, QWidget* over = nullptr)
    {
        dialogs.onNext<QMenu>([text](QMenu& menu) {
            menu.close();
            for (QAction* action : menu.actions()) {
                if (action->text() == text)
                    action->trigger();
            }
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, {1, 1});
        QApplication::sendEvent(over ? over : table().viewport(), &request);
    }

    /// The codes of the commands since the last call, such as "20 22".
    QString takeCommands()
    {
        QByteArray codes;
        for (const sim::Command& command : adapter.commands())
            codes += char(command.code);
        adapter.clearHistory();
        return codes.toHex(' ');
    }

    QString ids()
    {
        QStringList texts;
        for (const offline::ListRow& row : table().rows())
            texts << row.id.trimmed();
        return texts.join(' ');
    }

    SendListTable& table() { return child<SendListTable>(*window); }
    QComboBox& selector(int row, Column column) { return dynamic_cast<QComboBox&>(*table().cellWidget(row, column)); }
    QLineEdit& line(int row, Column column)
    {
        QWidget& cell = *table().cellWidget(row, column);
        return column == Column::Data ? child<QLineEdit>(cell) : dynamic_cast<QLineEdit&>(cell);
    }
    QTabWidget& pages() { return child<QTabWidget>(*window, "tabWidget_2"); }
    QComboBox& pageSelector(int channel, const char* name) { return child<QComboBox>(*pages().widget(channel), name); }
    QLineEdit& arbitrationWord(int channel)
    {
        return child<QLineEdit>(*pages().widget(channel), "m_pLineEditRegister");
    }
    QComboBox& modelSelector() { return child<QComboBox>(*window, "comboBox_2"); }
    QComboBox& sendType() { return child<QComboBox>(*window, "comboBox"); }
    SwitchButton& offlineSwitch() { return child<SwitchButton>(*window, "m_pWidgetOfflineModeState"); }
    SwitchButton& relaySwitch() { return child<SwitchButton>(*window, "m_pWidgetRelayModel"); }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus, {.channels = 4}};
    testkit::Dialogs dialogs;
    std::unique_ptr<Tembor> window;
};

} // namespace

TEST_F(TemborTest, TakesItsLanguageFromTheSettings)
{
    for (const auto& [settings, text] : {std::pair("", "连接"), {"[Language]\nValue=2\n", "Connect"}}) {
        start(settings);
        EXPECT_EQ(child<QPushButton>(*window, kConnect).text(), text);
        EXPECT_EQ(testkit::readFile("Config.ini"), settings);
    }
}

TEST_F(TemborTest, ConnectsDisconnectsAndClosesTheAdapter)
{
    connectAs(EightChannels);
    EXPECT_EQ(pages().count(), 8);
    EXPECT_EQ(press(Write), "Channel number error");
    press(kConnect);
    EXPECT_EQ(pages().count(), 0);
    ASSERT_TRUE(testkit::waitFor([&] { return !adapter.isOpen(); }));

    EXPECT_EQ(press(Read), "Device not connect");
    EXPECT_EQ(press(Write), "Device not connect");
    for (SwitchButton* button : {&offlineSwitch(), &relaySwitch()}) {
        EXPECT_EQ(press(*button), "Device not connect");
        EXPECT_FALSE(button->isChecked());
    }

    connectAs(TwoChannels);
    EXPECT_EQ(pages().count(), 2);
    EXPECT_EQ(pages().tabText(1), "Channel1");
    EXPECT_EQ(child<QPushButton>(*window, kConnect).text(), "DisConnect");
    window->close();
    EXPECT_TRUE(testkit::waitFor([&] { return !adapter.isOpen(); }));
}

TEST_F(TemborTest, ReportsWhyItCannotConnect)
{
    adapter.unplug();
    EXPECT_EQ(press(kConnect), "Open Device Failt");

    const sim::UsbAdapter early(bus, {.edition = 0});
    EXPECT_EQ(press(kConnect), "The current device version is too early to use this function");
    EXPECT_TRUE(testkit::waitFor([&] { return !early.isOpen(); }));

    ASSERT_TRUE(QFile::remove(testkit::path("libfellick.so")));
    EXPECT_EQ(press(kConnect), "Initialization of dynamic library failed.");
    EXPECT_EQ(pages().count(), 0);
}

TEST_F(TemborTest, WhatWasWrittenComesBackAfterARestart)
{
    connectAs(FourChannels);
    pageSelector(3, "m_pComboBoxBautRate").setCurrentText("Customize");
    testkit::type(arbitrationWord(3), " 0x00170200");
    pageSelector(2, "m_pComboBoxProtocol").setCurrentText("CANFD");
    pageSelector(2, "m_pComboBoxStandard").setCurrentText("Non-ISO");
    chooseFromMenu("Add");
    selector(0, Column::FrameType).setCurrentIndex(1);
    selector(0, Column::FrameFormat).setCurrentIndex(1);
    selector(0, Column::Protocol).setCurrentText("CAN");
    testkit::type(line(0, Column::Id), "1FFFFFFF");
    testkit::type(line(0, Column::Data), "11 2 33");
    chooseFromMenu("Add");
    selector(0, Column::Channel).setCurrentIndex(3);
    selector(0, Column::Protocol).setCurrentText("FD BRS");
    selector(0, Column::Length).setCurrentText("64");
    testkit::type(line(0, Column::Id), "123");
    testkit::type(line(0, Column::Times), "199");
    testkit::type(line(0, Column::Interval), "99999");
    testkit::type(line(0, Column::Data), QString("AB").repeated(64));

    ASSERT_EQ(press(Write), "Set off data successful");
    const sim::Bytes second = adapter.commands(0x22).at(1).bytes;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(second.data()), int(second.size())),
              QByteArray::fromHex("112250 0001 0002 00000064 01 00 00 08 7FFFFFFF 110233").leftJustified(83, '\0'));
    EXPECT_EQ(takeCommands(), "20 20 20 20 22 22");
    const sim::OfflineStore written = adapter.offline();
    EXPECT_EQ(written.frames.at(0), (sim::OfflineFrame{sim::Frame::fdBrs(0x123, sim::Bytes(64, 0xAB)), 3, 99999, 199}));
    EXPECT_EQ(written.channels[2], (sim::OfflineChannel{1, 1, 0, 0x00091302, 0x00020D40}));
    EXPECT_EQ(written.channels[3], (sim::OfflineChannel{1, 0, 1, 0x00170200, 0x00020D40}));

    start("[Language]\nValue=1\n");
    ASSERT_TRUE(testkit::waitFor([&] { return !adapter.isOpen(); }));
    connectAs(FourChannels);
    ASSERT_EQ(press(Read), "Read successful");
    EXPECT_EQ(ids(), "123 1fffffff");
    EXPECT_EQ(pageSelector(3, "m_pComboBoxBautRate").currentText(), "Customize");
    EXPECT_EQ(arbitrationWord(3).text(), "00170200");
    adapter.setOffline({});
    ASSERT_EQ(press(Write), "Set off data successful");
    EXPECT_EQ(adapter.offline(), written);

    chooseFromMenu("ClearAll");
    ASSERT_EQ(press(Write), "Set off data successful");
    EXPECT_TRUE(adapter.offline().frames.empty());

    adapter.unplug();
    EXPECT_EQ(press(Write), "Return len error");
}

TEST_F(TemborTest, ALongListCountsInTwoBytes)
{
    connectAs(OneChannel);
    QStringList rows;
    for (int id = 0; id < 258; ++id)
        rows << QString("0, %1, 0, 0, 0, 1, 100, 1, AA BB").arg(id, 0, 16);
    load(rows);
    const QString written = ids();
    ASSERT_EQ(press(Write), "Set off data successful");
    EXPECT_EQ(adapter.offline().frames.at(257).frame, sim::Frame::classic(257, {0xAA}));
    EXPECT_EQ(adapter.commands(0x22).back().bytes.at(20), 0) << "data beyond the row's length";
    chooseFromMenu("ClearAll");
    ASSERT_EQ(press(Read), "Read successful");
    EXPECT_EQ(ids(), written);
}

TEST_F(TemborTest, ATransferLocksTheControlsAndPutsOffClosing)
{
    adapter.setOffline({.offlineMode = true});
    connectAs(OneChannel);
    load({kRow, kRow});
    child<QPushButton>(*window, Write).click();
    EXPECT_EQ(dialogs.messages(), QStringList{}) << "the click does not wait for the adapter";
    EXPECT_FALSE(child<QPushButton>(*window, kConnect).isEnabled() || relaySwitch().isEnabled() || table().isEnabled());
    EXPECT_FALSE(offlineSwitch().isChecked());
    EXPECT_FALSE(window->close());

    EXPECT_EQ(messagesWhenIdle(), "Set off data successful");
    EXPECT_EQ(takeCommands(), "20 22 22 24");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(testkit::waitFor([&] { return !adapter.isOpen(); }));
}

TEST_F(TemborTest, ALoadedRowTakesKeysButNotTheWheel)
{
    load({kRow});
    for (const auto& [column, text] : {std::pair(Column::Times, " 15"), {Column::Interval, " 1005"}}) {
        QTest::keyClick(&line(0, column), Qt::Key_End);
        QTest::keyClick(&line(0, column), Qt::Key_5);
        EXPECT_EQ(line(0, column).text(), text);
    }
    QWheelEvent scroll({1, 1}, {1, 1}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&selector(0, Column::Length), &scroll);
    EXPECT_EQ(line(0, Column::Data).text(), "11 22 ");
}

TEST_F(TemborTest, SendsNothingThatTheAdapterWouldStoreAsAnotherValue)
{
    connectAs(OneChannel);
    for (const char* row : {"0, 12G, 0, 0, 1, 1, 100, 0, ", "0, 20000000, 1, 0, 1, 1, 100, 0, ",
                            "0, 1, 0, 0, 1, 256, 100, 0, ", "0, 1, 0, 0, 1, 1, x, 0, ", "8, 1, 0, 0, 1, 1, 100, 0, ",
                            "0, 1, 2, 0, 1, 1, 100, 0, ", "0, 1, 0, 0, 3, 1, 100, 0, "}) {
        ASSERT_EQ(load({kRow, row}), "Read successful");
        EXPECT_EQ(press(Write), "Write config unsuccessful.") << row;
        EXPECT_EQ(table().currentRow(), 1);
    }
    load({kRow}, {}, 3);
    EXPECT_EQ(press(Write), "Write config unsuccessful.");
    EXPECT_EQ(press(relaySwitch()), "Write config unsuccessful.");
    EXPECT_FALSE(relaySwitch().isChecked());

    load({kRow}, {QJsonObject{{"Protocol", "3"}}});
    EXPECT_EQ(press(Write), "Write config unsuccessful.");
    pageSelector(0, "m_pComboBoxProtocol").setCurrentIndex(0);
    pageSelector(0, "m_pComboBoxBautRate").setCurrentText("Customize");
    testkit::type(arbitrationWord(0), "00O91302");
    EXPECT_EQ(press(Write), "Write config unsuccessful.");
    EXPECT_EQ(takeCommands(), "");
}

TEST_F(TemborTest, AFailedCommandStopsItsOperationAndTheSwitchTellsTheTruth)
{
    const struct {
        const char* button;
        std::uint8_t code;
        Fault fault;
        sim::Occasion occasion;
        const char* message;
        const char* commands;
        const char* ids = "123";
    } cases[] = {
        {Write, 0x20, Fault::ShortReply, {}, "Return len error", "20"},
        {Write, 0x22, Fault::Refuse, {.reason = 2}, "Frame num error", "20 22"},
        {Write, 0x22, Fault::Refuse, {.reason = 3}, "Frame total error", "20 22"},
        {Write, 0x22, Fault::Refuse, {.reason = 1}, "Return len error", "20 22"},
        {Write, 0x24, Fault::Refuse, {}, "Return len error", "20 22 24"},
        {Read, 0x25, Fault::Refuse, {}, "Read off or relay error", "25"},
        {Read, 0x24, Fault::Refuse, {}, "Return len error", "25 24"},
        {Read, 0x21, Fault::ShortReply, {}, "Return len error", "25 24 21"},
        {Read, 0x23, Fault::Refuse, {}, "Return falit", "25 24 21 23"},
        {Read, 0x26, Fault::ShortReply, {.after = 1}, "Return falit", "25 24 21 23 26 26"},
        {Read, 0x24, Fault::Refuse, {.after = 1}, "Return len error", "25 24 21 23 26 26 24", "a b"},
    };
    adapter.setOffline({.offlineMode = true});
    connectAs(OneChannel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        adapter.setOffline({.frames = {{sim::Frame::classic(0xA)}, {sim::Frame::classic(0xB)}}, .offlineMode = true});
        load({kRow});
        adapter.failCommand(c.code, c.fault, c.occasion);
        EXPECT_EQ(press(c.button), c.message);
        EXPECT_EQ(takeCommands(), c.commands);
        EXPECT_EQ(offlineSwitch().isChecked(), adapter.offline().offlineMode);
        EXPECT_EQ(ids(), c.ids);
    }
}

TEST_F(TemborTest, RepliesNeedOnlyTheBytesThatAreRead)
{
    connectAs(OneChannel);
    adapter.answerCommand(0x22, {0x11, 0x22, 0x50});
    EXPECT_EQ(press(Write), "Set off data successful");

    adapter.setOffline({.frames = {{}}});
    sim::Bytes frame{0x11, 0x26, 0x50, 0, 0, 0, 1, 0, 0, 0, 5, 1, 5, 0, 8, 0x60, 0, 0x01, 0x23};
    adapter.answerCommand(0x26, frame);
    ASSERT_EQ(press(Read), "Read successful");
    EXPECT_EQ(ids(), "123");
    EXPECT_EQ(selector(0, Column::Channel).currentText(), "Channel5");
    EXPECT_EQ(line(0, Column::Data).text(), "");

    frame[14] = 9;
    adapter.answerCommand(0x26, frame);
    EXPECT_EQ(press(Read), "Return falit");
    adapter.answerCommand(0x23, sim::Bytes(83));
    EXPECT_EQ(press(Read), "Return falit");
    EXPECT_EQ(ids(), "123");
}

TEST_F(TemborTest, TheSwitchesExcludeEachOtherAndFollowTheAdapter)
{
    adapter.setOffline({.sendType = 2, .relayMode = true});
    connectAs(OneChannel);
    EXPECT_TRUE(relaySwitch().isChecked());
    EXPECT_EQ(sendType().currentText(), "Time send");

    EXPECT_EQ(press(offlineSwitch()), "");
    EXPECT_EQ(adapter.commands().at(0).bytes.size(), 80u);
    EXPECT_EQ(takeCommands(), "24");
    EXPECT_TRUE(adapter.offline().offlineMode);
    EXPECT_FALSE(adapter.offline().relayMode || relaySwitch().isChecked());

    adapter.failCommand(0x24, Fault::Refuse);
    EXPECT_EQ(press(relaySwitch()), "Return len error");
    EXPECT_TRUE(offlineSwitch().isChecked() && !relaySwitch().isChecked());

    sendType().setCurrentIndex(1);
    EXPECT_EQ(press(Read), "Read successful");
    EXPECT_EQ(adapter.offline().sendType, 2) << "a read changes nothing";
    EXPECT_TRUE(adapter.offline().offlineMode && offlineSwitch().isChecked());
    sendType().setCurrentIndex(1);
    press(Write);
    EXPECT_EQ(adapter.offline().sendType, 1);

    adapter.setOffline({});
    press(Read);
    EXPECT_FALSE(offlineSwitch().isChecked());
}

TEST_F(TemborTest, RowsAreAddedMovedAndDeletedAtTheCurrentRow)
{
    load({"0, A, 0, 0, 1, 1, 1, 0, ", "0, B, 0, 0, 1, 1, 1, 0, ", "0, C, 0, 0, 1, 1, 1, 1, CC"});
    press(Down);
    EXPECT_EQ(ids(), "A B C");
    window->activateWindow();
    ASSERT_TRUE(testkit::waitFor([&] { return window->isActiveWindow(); }));
    line(2, Column::Data).setFocus();
    for (const auto& [button, order] :
         {std::pair(Down, "A B C"), {Up, "A C B"}, {Up, "C A B"}, {Up, "C A B"}, {Down, "A C B"}}) {
        press(button);
        EXPECT_EQ(ids(), order);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QString shownId;
    dialogs.onNext<DataDetailsWdiget>([&](DataDetailsWdiget& editor) {
        shownId = child<QLineEdit>(editor, "m_pLineEditID").text();
        editor.reject();
    });
    press(child<QPushButton>(*table().cellWidget(1, Column::Data)));
    EXPECT_EQ(shownId.remove(' '), "0xC");

    chooseFromMenu("Add", &line(1, Column::Id));
    EXPECT_EQ(ids(), "A C 00000000 B");
    chooseFromMenu("Delete");
    EXPECT_EQ(ids(), "A 00000000 B");

    child<QTabWidget>(*window, "tabWidget").setCurrentIndex(0);
    EXPECT_FALSE(child<QPushButton>(*window, Up).isVisible());
}

TEST_F(TemborTest, LengthProtocolAndModelKeepWhatTheyCan)
{
    modelSelector().setCurrentIndex(EightChannels);
    chooseFromMenu("Add");
    chooseFromMenu("Add");
    line(1, Column::Data).setText("01 02 03 04 05 06 07 08 9");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Write len error"});
    EXPECT_EQ(line(1, Column::Data).text(), "01 02 03 04 05 06 07 08 ");

    selector(1, Column::Length).setCurrentText("12");
    selector(1, Column::Protocol).setCurrentText("FD BRS");
    EXPECT_EQ(selector(1, Column::Length).currentText(), "12");
    EXPECT_EQ(line(1, Column::Data).text(), "01 02 03 04 05 06 07 08 00 00 00 00");
    selector(1, Column::Protocol).setCurrentText("CAN");
    EXPECT_EQ(selector(1, Column::Length).currentText(), "8");
    EXPECT_EQ(selector(1, Column::Length).count(), 9);
    EXPECT_EQ(line(1, Column::Data).text(), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(line(0, Column::Data).text(), "00 11 22 33 44 55 66 77");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});

    selector(1, Column::Channel).setCurrentIndex(5);
    modelSelector().setCurrentIndex(TwoChannels);
    EXPECT_EQ(selector(0, Column::Channel).count(), 2);
    EXPECT_EQ(selector(1, Column::Channel).count(), 6);
    EXPECT_EQ(selector(1, Column::Channel).currentIndex(), 5);

    for (const auto& [typed, kept] : {std::pair("7", "7"), {"16", "16"}, {"255", "255"}, {"256", "25"}}) {
        testkit::type(line(0, Column::Times), typed);
        EXPECT_EQ(line(0, Column::Times).text(), kept);
    }
}

TEST_F(TemborTest, FilesKeepEveryPageOfTheLastConnection)
{
    connectAs(FourChannels);
    pageSelector(3, "m_pComboBoxBautRate").setCurrentText("Customize");
    testkit::type(arbitrationWord(3), "170200");
    sendType().setCurrentIndex(2);
    chooseFromMenu("Add");
    press(kConnect);
    ASSERT_TRUE(testkit::waitFor([&] { return !adapter.isOpen(); }));

    dialogs.chooseFile(testkit::path("out"));
    ASSERT_EQ(press(Save), "Save successful");
    const QByteArray content = testkit::readFile("out.txt");
    EXPECT_EQ(content.count("\r\n"), content.count('\n'));
    const QJsonObject root = QJsonDocument::fromJson(content).object();
    EXPECT_EQ(root["Tembors"], QJsonArray{"0, 00000000, 0, 0, 1, 1, 100, 8, 00 11 22 33 44 55 66 77"});
    EXPECT_EQ(root["CANParam"][2], QJsonObject({{"ChannalID", 2},
                                                {"BaudRate", "00091302"},
                                                {"DataRate", "00020D40"},
                                                {"Protocol", "2"},
                                                {"Standard", "0"}}));

    connectAs(FourChannels);
    ASSERT_EQ(loadFile(content), "Read successful");
    EXPECT_EQ(arbitrationWord(3).text(), "00170200");
    EXPECT_FALSE(arbitrationWord(3).isReadOnly());
    EXPECT_EQ(sendType().currentIndex(), 2);

    load({}, {QJsonObject{{"BaudRate", "0x00070A02"}, {"DataRate", "junk"}, {"Protocol", 1}}});
    EXPECT_EQ(pageSelector(0, "m_pComboBoxBautRate").currentText(), "500K");
    EXPECT_EQ(pageSelector(0, "m_pComboBoxDataBaut").currentText(), "1M");
    EXPECT_EQ(pageSelector(0, "m_pComboBoxProtocol").currentText(), "CAN");
    EXPECT_TRUE(pageSelector(0, "m_pComboBoxDataBaut").isHidden());
    EXPECT_EQ(pageSelector(1, "m_pComboBoxProtocol").currentText(), "FD BRS") << "the file has no such page";
}

TEST_F(TemborTest, ABadFileChangesNothing)
{
    const QString refusal = "analysis config file unsuccessful.";
    connectAs(OneChannel);
    load({kRow});
    EXPECT_EQ(loadFile("{"), refusal + "unterminated object");
    EXPECT_EQ(loadFile("[]"), refusal);
    EXPECT_EQ(loadFile(R"({"Tembors": []})"), refusal);
    for (const char* row : {"0, 1, 0, 0, 1, 1, 100, 8", "0, 1, 0, 0, 1, 1, 100, 9, 00", "0, 1, 0, 0, 1, 1, 100, x, 00"})
        EXPECT_EQ(load({kRow, kRow, row}, {QJsonObject{}}, 1), refusal) << row;
    EXPECT_EQ(ids(), "123");
    EXPECT_EQ(sendType().currentIndex(), 0);
    EXPECT_EQ(pageSelector(0, "m_pComboBoxProtocol").currentText(), "FD BRS");

    dialogs.chooseFile("/proc/self/out.txt");
    EXPECT_TRUE(press(Save).startsWith("Write config unsuccessful."));
}

TEST(ChannalPageWidget, EveryListedWordGivesItsRate)
{
    ChannalPageWidget page(0);
    for (const bool data : {false, true}) {
        auto& rates = child<QComboBox>(page, data ? "m_pComboBoxDataBaut" : "m_pComboBoxBautRate");
        ASSERT_EQ(rates.count(), data ? 13 : 15);
        for (int i = 0; i < rates.count() - 1; ++i) {
            rates.setCurrentIndex(i);
            const quint32 word = data ? page.getCANParam()->dataTiming : page.getCANParam()->arbitrationTiming;
            const quint32 quanta = (word >> 8 & 0xFF) + (data ? word >> 4 & 0xF : word & 0x7F) + 3;
            const quint32 kbps = rates.currentText().replace("M", "000").remove('K').toUInt();
            EXPECT_EQ(kbps * ((word >> 16) + 1) * quanta, 60'000u) << qPrintable(rates.currentText());
        }
    }
}
