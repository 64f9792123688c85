#include "tarvelon/send/panels/frametable.h"
#include "tarvelon/send/panels/tasksendwidget.h"
#include "tarvelon/send/tests/sendfixture.h"
#include "testing/logkit/logkit.h"

namespace {

enum Column { Check, Name, SendType, Id, Type, Format, Protocol, Times, Interval, IdRule, DataRule, Len };

const QByteArray kHeader =
    " ,Name,Send type,ID(HEX),Type,Format,Protocol,Send times,Interval(ms),ID rule,Data rule,Len,"
    "Data(HEX)\n";

class TaskList : public SendTest
{
protected:
    TaskList() { tabs.setCurrentIndex(1); }

    void load(const QByteArray& content)
    {
        dialogs.chooseFile(testkit::writeFile("in.csv", content));
        press("m_pPushButtonLoad");
    }

    QByteArray save()
    {
        dialogs.chooseFile(testkit::path("out.csv"));
        press("m_pPushButtonSave");
        return testkit::readFile("out.csv");
    }

    TaskSendWidget& panel = testkit::child<TaskSendWidget>(tabs);
    FrameTable& table = testkit::child<FrameTable>(panel);
};

} // namespace

TEST_F(TaskList, CheckedRowsAreSentAndEveryRowIsRangeChecked)
{
    load(kHeader + "2,,0,123,0,0,0,2,0,1,1,1,07\n0,,0,800,0,0,0,1,0,0,0,0,\n");
    press("m_pPushButtonSend");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Stande frame ID range is 0 - 0x7FF"});
    EXPECT_EQ(table.currentRow(), 1);

    table.box(1, Type)->setCurrentIndex(1);
    press("m_pPushButtonSend");
    ASSERT_EQ(result(), SendEnded);
    EXPECT_EQ(channel.sentTexts(), (QStringList{"123:07", "124:08"}));
}

TEST_F(TaskList, AListSurvivesSaveAndLoad)
{
    const QByteArray list = kHeader + "1,车速,1,0001abCD,1,0,2,007,250,1,12,12,01 02 \n0,,0,7,0,1,0,x,0,0,0,0,\n";
    load(list);
    EXPECT_EQ(save(), list);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Save successfully"});

    table.item(0, Name)->setText("a,b\nc");
    load(save());
    EXPECT_EQ(table.item(0, Name)->text(), "a b c");
    EXPECT_EQ(table.rowCount(), 2);
}

// A list saved onto the file that a recording writes would take its place, and the recording would lose its file: the
// save is refused, and the recording keeps every frame.
TEST_F(TaskList, IsNotSavedOntoARecordedFile)
{
    const QByteArray list = kHeader + "1,,0,123,0,0,0,1,0,0,0,1,07\n";
    load(list);
    EXPECT_EQ(testkit::lossAround(testkit::path("out.csv"), [&] { EXPECT_NE(save(), list); }), QString());
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"This file is being recorded. Please choose another file."});
}

TEST_F(TaskList, LoadMendsWhatTheBoxesLack)
{
    load(kHeader +
         "2,,7,1,256,9,9,1,0,9,40,64,00\r\n2,,0,2,0,0,1,1,0,0,10,10,00\r\ntoo,short\n2,,0,3,0,0,0,1,0,0,0,0,\n");
    EXPECT_EQ(panel.getTasks(),
              (std::vector<TaskData>{{.id = 1, .sendTimes = 1, .dataLen = 8, .strData = "00"},
                                     {.id = 2, .protocol = 1, .sendTimes = 1, .dataRule = 10, .strData = "00"}}));
    EXPECT_EQ(table.box(0, Len)->count(), 9);

    load("some other\nfile\n");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"File format is incorrect"});
    EXPECT_EQ(table.rowCount(), 2);
    load(kHeader);
    EXPECT_EQ(table.rowCount(), 0);
}

TEST_F(TaskList, ARowsControlsFollowEachOther)
{
    press("m_pPushButtonAdd");
    EXPECT_EQ(table.box(0, Protocol)->currentText(), "FD BRS");
    table.box(0, Len)->setCurrentText("12");
    EXPECT_EQ(table.frameAt(0).strData, "00 11 22 33 44 55 66 77 00 00 00 00");
    EXPECT_EQ(table.box(0, DataRule)->itemText(12), "11 Increase");

    table.box(0, Format)->setCurrentIndex(1);
    EXPECT_EQ(table.frameAt(0).protocol, 0);
    EXPECT_EQ(table.frameAt(0).dataLen, 8);
    const QAbstractItemModel* protocols = table.box(0, Protocol)->model();
    EXPECT_FALSE(protocols->index(1, 0).flags() & Qt::ItemIsEnabled);

    hub.nameMap.set({{0x1A3, "Speed:ff000000"}});
    testkit::type(*table.idEdit(0), "1a3");
    EXPECT_EQ(table.item(0, Name)->text(), "Speed");

    table.item(0, Times)->setText("5000");
    box("m_pComboBoxSendType").setCurrentIndex(TimedSend);
    EXPECT_EQ(table.frameAt(0).sendTimes, 5000u);
    for (const auto& [typed, kept] : {std::pair{"1001", "1000"}, {"abc", "1"}, {"0", "0"}}) {
        table.item(0, Times)->setText(typed);
        EXPECT_EQ(table.item(0, Times)->text(), kept);
    }
}

TEST_F(TaskList, RowsMoveWithTheirWiring)
{
    for (const quint32 id : {1, 2, 3})
        sendTabs.onMoveList({.idWord = id, .length = 2, .data = {0xAB, 0xCD}});
    const auto order = [&] {
        QString ids;
        for (const TaskData& task : panel.getTasks())
            ids += QString::number(task.id);
        return ids;
    };
    table.selectRow(0);
    const std::pair<const char*, const char*> steps[]{
        {"Up", "123"}, {"Down", "213"}, {"Down", "231"}, {"Down", "231"}, {"Up", "213"}};
    for (const auto& [button, expected] : steps) {
        press(QString("m_pPushButton") + button);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(order(), expected);
    }
    table.box(1, Len)->setCurrentText("1");
    EXPECT_EQ(table.frameAt(1).strData, "AB");
    press("m_pPushButtonDelete");
    EXPECT_EQ(order(), "23");
}
