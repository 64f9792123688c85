#include "common/hextext.h"
#include "tarvelon/j1939obd/obd/obdwidget.h"
#include "tarvelon/j1939obd/obd/pidtree.h"
#include "testing/qtkit/dialogs.h"
#include "widgets/cthermometer.h"
#include "widgets/digitaldashboardwidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace testkit;

namespace {

const QByteArray kPidXml = R"(<r><Pid>
  <g pid="05" name="水温" englishName="Coolant">
    <e name="温度" englishName="T" nStartBit="0" nLen="8" slope="1" constant="-40" unit="C"/></g>
  <g pid="01"><e nLen="8" slope="1" form="bits"/><e nStartBit="8" nLen="8" unit="x"/></g>
  <g pid="43"><e nLen="8"/></g>
</Pid><Nid><t pid="0"/><t pid="2"/></Nid></r>)";

/// The page alone: the test plays the ECU.
class ObdPage : public testing::Test
{
protected:
    void open(const QByteArray& file = kPidXml, int language = 1)
    {
        writeFile("pid.xml", file);
        page.onSetCurrentLanguage(language);
        page.show();
    }

    void receive(const QString& hex)
    {
        const QByteArray bytes = text::parseHexBytes(hex);
        Ovix_CANFD_Data frame{.idWord = 0x7E8, .length = 8};
        std::ranges::copy(bytes, frame.data.begin());
        page.recvData(frame);
    }

    void openMenuOn(QTreeWidgetItem* item, bool chooseSend = true)
    {
        tree.setCurrentItem(item);
        dialogs.onNext<QMenu>([chooseSend](QMenu& menu) {
            menu.setActiveAction(menu.actions().at(0));
            QTest::keyClick(&menu, chooseSend ? Qt::Key_Return : Qt::Key_Escape);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5});
        QApplication::sendEvent(tree.viewport(), &event);
    }

    void letTimeRunOut()
    {
        ASSERT_TRUE(timer.isActive());
        ASSERT_EQ(timer.interval(), 5000);
        timer.start(0);
        ASSERT_TRUE(waitFor([this] { return !timer.isActive() || timer.interval() != 0; }));
    }

    void press(const char* name) { click(child<QWidget>(page, name)); }
    QString field(const char* name) const { return child<QLineEdit>(page, name).text(); }
    QTreeWidgetItem* row(int index) const { return tree.topLevelItem(index); }
    QString value(int index, int entry = 0) const { return row(index)->child(entry)->text(PidTree::Value); }
    QString status(int index) const { return row(index)->text(PidTree::Status); }

    void SetUp() override
    {
        QObject::connect(&page, &OBDWidget::OBDSend, [this](const Ovix_CANFD_Data& frame) {
            sent << text::hex(frame.idWord) + ": " + text::hexBytes(frame.bytes());
        });
    }

    Dialogs dialogs;
    QStringList sent;
    OBDWidget page;
    PidTree& tree = child<PidTree>(page);
    QTimer& timer = child<QTimer>(child<ObdEngine>(page));
};

TEST_F(ObdPage, OnlyTheAwaitedAnswerIsDecodedEachValueIntoItsOwnRow)
{
    open();
    openMenuOn(row(1)->child(1));
    openMenuOn(row(0), false);
    EXPECT_EQ(sent, QStringList{"7DF: 02 01 01 00 00 00 00 00"});

    for (const char* other : {"04 7F 01 12 09", "03 41 05 5A", "01 41"})
        receive(other);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(value(0) + value(1, 1), "");

    receive("04 41 01 07 09");
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(value(1, 0), "");
    EXPECT_EQ(value(1, 1), "9");
    EXPECT_EQ(row(1)->child(1)->text(PidTree::Unit), "x");
}

TEST_F(ObdPage, OnlyPidRequestsMarkARowAndALateAnswerStillCounts)
{
    open();
    openMenuOn(row(0));
    receive("03 41 05 28");
    for (const char* button :
         {"m_pPushbuttonReadfaultCode", "m_pPushbuttonClearFalutCode", "m_pPushbuttonReadVinCode"}) {
        press(button);
        letTimeRunOut();
    }
    EXPECT_EQ(tree.findItems("timeout", Qt::MatchExactly, PidTree::Status).size(), 0);
    EXPECT_EQ(field("m_pLineEditClearfalutcode"), "timeout");

    openMenuOn(row(0));
    letTimeRunOut();
    writeFile("pid.xml", QByteArray(kPidXml).replace("-40", "-30"));
    receive("03 41 05 5A");
    EXPECT_EQ(status(0), "timeout");
    EXPECT_EQ(row(0)->foreground(PidTree::Status).color(), Qt::red);
    EXPECT_EQ(value(0), "60");
    EXPECT_EQ(child<Cthermometer>(child<QWidget>(page, "widget_12")).value(), 60);
    EXPECT_EQ(field("m_pLineEditReadVINcode"), "");

    press("m_pPushbuttonReadfaultCode");
    receive("04 43 01 01 33");
    EXPECT_EQ(field("m_pLineEditReadFalutCode"), "133");
    EXPECT_EQ(value(2), "");
}

TEST_F(ObdPage, EachGaugeFollowsTheAnswersOfItsPid)
{
    open(R"(<r><Pid>
  <g pid="0D"><e nLen="8" slope="2"/></g>
  <g pid="0C"><e nLen="16" slope="1/4" form="float"/><e nStartBit="8" nLen="8"/></g>
  <g pid="2F"><e nLen="8" slope="1" constant="-50"/></g>
  <g pid="05"><e nLen="8" slope="1" constant="-40"/></g>
  <g pid="11"><e nLen="8" slope="100/255" form="float"/></g>
  <g pid="04"><e nLen="8" slope="100/255" form="float"/></g>
</Pid></r>)");
    const auto dial = [this](const char* column) {
        return &child<DigitalDashboardWidget>(child<QWidget>(page, column));
    };
    const auto thermometer = [this](const char* column) { return &child<Cthermometer>(child<QWidget>(page, column)); };
    struct Case {
        int row;
        const char* answer;
        const char* gauge;
        double needle;
        const char* field = nullptr;
        const char* text = nullptr;
    };
    const Case cases[] = {
        {0, "03 41 0D 50", "widget_6", 160, "lineEdit_5", "160"},
        {1, "04 41 0C 1A F8", "widget_7", 1726, "lineEdit_6", "1726"},
        {2, "03 41 2F 80", "widget_8", 78, "lineEdit_7", "78"},
        {0, "03 41 0D 90", "widget_6", 260, "lineEdit_5", "288"}, // beyond the scale
        {2, "03 41 2F 20", "widget_8", 0, "lineEdit_7", "-18"},
        {2, "03 41 2F 99", "widget_8", 100, "lineEdit_7", "103"},
        {3, "03 41 05 82", "widget_12", 90},
        {4, "03 41 11 33", "widget_13", 20},
        {5, "03 41 04 66", "widget_14", 40},
    };
    for (const Case& entry : cases) {
        openMenuOn(row(entry.row));
        receive(entry.answer);
        if (entry.field) {
            EXPECT_EQ(dial(entry.gauge)->currentValue(), entry.needle) << entry.answer;
            EXPECT_EQ(dial(entry.gauge)->picture().valueFormat, entry.text) << entry.answer;
            EXPECT_EQ(field(entry.field), entry.text) << entry.answer;
        } else {
            EXPECT_DOUBLE_EQ(thermometer(entry.gauge)->value(), entry.needle) << entry.answer;
        }
    }
    EXPECT_EQ(dial("widget_6")->currentValue(), 260);
    EXPECT_EQ(dial("widget_7")->currentValue(), 1726);
}

TEST_F(ObdPage, FlowControlIsSentOnlyWhileWaitingAndTheVinNeedsItsEntry)
{
    open(QByteArray(kPidXml).replace("<t pid=\"2\"/>", ""));
    const auto answer = [this] {
        receive("10 08 49 02 01 41 42 43");
        receive("21 44 45");
    };
    press("m_pPushbuttonReadVinCode");
    answer();
    EXPECT_EQ(field("m_pLineEditReadVINcode"), "");

    writeFile("pid.xml", kPidXml);
    answer();
    EXPECT_EQ(field("m_pLineEditReadVINcode"), "ABCDE");
    EXPECT_EQ(sent, (QStringList{"7DF: 02 09 02 00 00 00 00 00", "7E0: 30 00 00 00 00 00 00 00"}));
}

TEST_F(ObdPage, TheLoopMovesOnByAnswerOrTimeoutAndStopsAtOnce)
{
    open();
    press("m_pChenkRealdata");
    press("m_pPushbuttonReadVinCode"); // disabled
    receive("03 41 05 5A");
    letTimeRunOut();
    openMenuOn(row(0));
    receive("03 41 43 01"); // no longer awaited
    receive("03 41 05 5B");
    EXPECT_EQ(value(0) + status(0) + value(2) + status(2), "51");
    EXPECT_EQ(status(1), "timeout");

    press("m_pChenkRealdata");
    EXPECT_FALSE(timer.isActive());
    receive("03 41 00 01");
    press("m_pChenkRealdata");

    int closings = 0;
    QObject::connect(&page, &OBDWidget::Close, [&] { ++closings; });
    QTest::keyClick(&page, Qt::Key_Escape);
    receive("03 41 05 5A");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(page.isVisible() || timer.isActive());

    QStringList expected;
    for (const char* pid : {"05", "01", "43", "05", "00", "05"})
        expected << QString("7DF: 02 01 %1 00 00 00 00 00").arg(pid);
    EXPECT_EQ(sent, expected);
}

TEST_F(ObdPage, TheTreeHas96RowsOrNone)
{
    const std::pair<QByteArray, int> cases[] = {
        {kPidXml, 96},
        {"<r><Pid>" + QByteArray("<g pid='1'/>").repeated(120) + "</Pid></r>", 96},
        {"<r><Nid/><Pid><g pid='1'/></Pid></r>", 0},
        {kPidXml.chopped(3), 0}};
    for (const auto& [file, rows] : cases) {
        open(file);
        EXPECT_EQ(tree.topLevelItemCount(), rows) << file.toStdString();
    }
    press("m_pPushbuttonReadfaultCode");
    receive("04 43 01 01 33");
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(field("m_pLineEditReadFalutCode"), "");
}

TEST_F(ObdPage, ExportWritesTheTreeAndReportsAFailure)
{
    open(kPidXml, 0);
    openMenuOn(row(0));
    receive("03 41 05 5A");
    press("m_pPushbuttonRealsave"); // cancelled
    dialogs.chooseFile(path("results.XML"));
    press("m_pPushbuttonRealsave");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
    EXPECT_EQ(readFile("results.XML"), R"(<?xml version="1.0" encoding="UTF-8"?>
<Data>
    <Project pid="05">
        <sub pid="05" name="温度" value="50" unit="C"/>
    </Project>
    <Project pid="01">
        <sub pid="01" name="" value="" unit=" "/>
        <sub pid="01" name="" value="" unit=" "/>
    </Project>
    <Project pid="43">
        <sub pid="43" name="" value="" unit=" "/>
    </Project>
)" + QByteArray("    <Project pid=\"\"/>\n").repeated(93) +
                                           "</Data>\n");

    dialogs.chooseFile("/proc/results.XML");
    press("m_pPushbuttonRealsave");
    EXPECT_EQ(dialogs.titles(), QStringList{"Hit"});
    EXPECT_EQ(dialogs.messages(), QStringList{"Unable to write to file!"});
}

} // namespace
