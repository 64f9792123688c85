// What all six windows share, tried on the numbers window.

#include "tarvelon/signals/gauges/datanumshow.h"
#include "tarvelon/signals/tests/windowfixture.h"
#include "testing/dbc/mixedkinds.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace testkit;

namespace {

const QByteArray kCarDbc = R"(VERSION ""
BU_: Ecu
BO_ 2147484416 Rear: 8 Ecu
 SG_ Speed : 0|8@1+ (2,0) [0|500] "rpm" Ecu
 SG_ Count : 0|64@1+ (1,0) [0|0] "" Ecu
BO_ 291 Front: 3 Ecu
 SG_ Page M : 0|8@1+ (1,0) [0|9] "" Ecu
 SG_ Volts m1 : 8|8@1+ (1,0) [0|9] "V" Ecu
 SG_ Amps m0 : 8|8@1- (1,0) [0|9] "A" Ecu
 SG_ Speed : 16|8@1+ (1,0) [0|255] "km/h" Ecu
 SG_ Beyond : 24|8@1+ (1,0) [0|255] "" Ecu
)";

class SignalFrame : public WindowTest<DataNumShow>
{
protected:
    QString shown(const QString& name) const { return gauge<QLineEdit>(name).text(); }
    bool isChecked(const QString& name, int occurrence = 0)
    {
        return signalkit::signalRow(window, name, occurrence)->checkState(0) == Qt::Checked;
    }

    /// Row and column in the grid.
    std::pair<int, int> place(const QString& name) const
    {
        auto& grid = child<QGridLayout>(*cell(name)->parentWidget());
        int row = 0, column = 0, span = 0;
        grid.getItemPosition(grid.indexOf(cell(name)), &row, &column, &span, &span);
        return {row, column};
    }

    void receiveBytes(std::uint32_t idWord, const std::vector<std::uint8_t>& bytes)
    {
        Ovix_CANFD_Data frame{.idWord = idWord};
        frame.setBytes(bytes);
        receive(frame);
    }

    void loadList(const QByteArray& content)
    {
        dialogs.chooseFile(writeFile("list.txt", content));
        press("LoadSignal");
    }
};

TEST_F(SignalFrame, TheTreeListsMessagesWithTheirSignalsByStartBit)
{
    load(kCarDbc);
    QStringList rows;
    for (QTreeWidgetItemIterator row(&child<QTreeWidget>(window)); *row; ++row)
        rows << (*row)->text(0) + (*row)->text(1);
    EXPECT_EQ(rows, (QStringList{"0x00000123Front", "Signal name", "Page", "Amps", "Volts", "Speed", "Beyond",
                                 "0x00000300Rear", "Signal name", "Count", "Speed"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SignalFrame, TheTitleFollowsTheLoadsAndAFailedOneEmptiesTheWindow)
{
    const QString withHyphen = writeFile("my-car.dbc", kCarDbc);
    dialogs.chooseFile(withHyphen);
    press("LoadDBC");
    EXPECT_EQ(tip(), "Load successful");
    showSignals(1);
    EXPECT_EQ(window.windowTitle(), ' ' + path("signals.dbc"));

    dialogs.chooseFile(writeFile("bad.dbc", "BO_ nonsense"));
    press("LoadDBC");
    EXPECT_EQ(tip(), "Error parsing DBC file");
    EXPECT_EQ(window.windowTitle(), "Frame Parsing - Unloaded DBC File");
    EXPECT_EQ(cell("S0"), nullptr);
    EXPECT_EQ(child<QTreeWidget>(window).topLevelItemCount(), 0);

    load(kCarDbc);
    EXPECT_EQ(window.windowTitle(), "Frame Parsing - " + path("signals.dbc"));
}

TEST_F(SignalFrame, TheLimitHoldsAndFreedSlotsAreUsedAgain)
{
    QSignalSpy announced(&window, &SignalWindow::SendRecvID);
    showSignals(16);
    EXPECT_EQ(announced.size(), 16);
    EXPECT_EQ(announced.last().at(0), 0x10F);
    EXPECT_EQ(place("S4"), std::pair(1, 0));
    EXPECT_EQ(place("S15"), std::pair(3, 3));

    toggle("S16");
    EXPECT_EQ(tip(), "add is max");
    EXPECT_FALSE(isChecked("S16"));
    EXPECT_EQ(cell("S16"), nullptr);

    toggle("S1");
    toggle("S16");
    EXPECT_EQ(place("S16"), std::pair(0, 1));
    receive(frameOf(0x101, 7));
    EXPECT_EQ(shown("S16"), "V");
    receive(frameOf(0x110, -3));
    EXPECT_EQ(shown("S16"), "-3.000V");

    toggle("S2");
    showSignals(16);
    EXPECT_EQ(place("S15"), std::pair(3, 3));
}

TEST_F(SignalFrame, ANameIsShownOnceAndFollowsOnlyItsOwnMessage)
{
    load(kCarDbc);
    press("Start");
    toggle("Speed", 1);
    toggle("Speed", 0);
    EXPECT_EQ(tip(), "repetition add");
    EXPECT_TRUE(isChecked("Speed", 0));
    EXPECT_EQ(signalkit::signalRow(window, "Speed")->background(0).color(), QColor(255, 128, 128));

    receiveBytes(0x300 | ovix::ExtendedBit, {21});
    receiveBytes(0x123, {9, 9, 9});
    EXPECT_EQ(shown("Speed"), "42.000rpm");
    toggle("Speed", 0);
    EXPECT_EQ(cell("Speed"), nullptr);
}

TEST_F(SignalFrame, BothMessagesOfOneNumberAreListedAndEachTakesOnlyFramesOfItsKind)
{
    load(testkit::kMixedKindsDbc);
    QStringList messages;
    for (int row = 0; row < child<QTreeWidget>(window).topLevelItemCount(); ++row)
        messages << child<QTreeWidget>(window).topLevelItem(row)->text(0) + ' ' +
                        child<QTreeWidget>(window).topLevelItem(row)->text(1);
    EXPECT_EQ(messages, (QStringList{"0x00000100 StdShared", "0x00000100 ExtShared", "0x00000101 ExtOnly",
                                     "0x00000202 StdOnly"}));
    for (const char* name : {"StdValue", "ExtValue", "ExtOnlyValue", "StdOnlyValue"})
        toggle(name);
    press("Start");
    receiveBytes(0x100, {5});
    receiveBytes(0x100 | ovix::ExtendedBit, {7});
    receiveBytes(0x101, {9});
    receiveBytes(0x202 | ovix::ExtendedBit, {9});
    EXPECT_EQ((QStringList{shown("StdValue"), shown("ExtValue"), shown("ExtOnlyValue"), shown("StdOnlyValue")}),
              (QStringList{"5.000", "14.000", "", ""}));
}

TEST_F(SignalFrame, OnlyBytesThatWereReceivedForTheSignalCount)
{
    load(kCarDbc);
    for (const char* name : {"Amps", "Volts", "Speed", "Beyond", "Count"})
        toggle(name);
    receiveBytes(0x123, {0, 1, 1});
    EXPECT_EQ(shown("Amps"), "A") << "not started";

    press("Start");
    receiveBytes(0x123, {0, 0xFE, 80, 1});
    receiveBytes(0x123 | ovix::ExtendedBit, {0, 0x11, 0x22, 1}); // of no message
    receiveBytes(0x123, {1, 12});
    receiveBytes(0x123 | ovix::RemoteBit, {0, 0, 0});
    receive({.idWord = 0x123, .length = 3, .errorMarker = 1});
    receive({.idWord = 0x123, .length = 3, .flags = ovix::SentFlag});
    receiveBytes(0x300, {0, 0, 0, 0, 0, 0, 0, 0x40}); // of no message
    receiveBytes(0x300 | ovix::ExtendedBit, {0, 0, 0, 0, 0, 0, 0, 0x80});
    press("Stop");
    receiveBytes(0x123, {0, 0, 0});
    EXPECT_EQ((QStringList{shown("Amps"), shown("Volts"), shown("Speed"), shown("Beyond"), shown("Count")}),
              (QStringList{"-2.000A", "12.000V", "80.000km/h", "", "9223372036854775808.000"}));
    EXPECT_FALSE(child<QPushButton>(window, "m_pPushButtonStop").isEnabled());
}

TEST_F(SignalFrame, ASavedListKeepsItsGapAndLoadsWithoutIt)
{
    showSignals(3);
    toggle("S1");
    savedNames();
    const QByteArray saved = readFile("list.txt");
    EXPECT_EQ(saved, path("signals.dbc").toUtf8() + "\nS0 0000 S2 ");

    loadList(saved);
    EXPECT_EQ(tip(), "Load successful");
    EXPECT_EQ(place("S2"), std::pair(0, 1));
    EXPECT_TRUE(isChecked("S0") && !isChecked("S1") && isChecked("S2"));
    EXPECT_TRUE(signalkit::signalRow(window, "S2")->parent()->isExpanded());
    EXPECT_FALSE(signalkit::signalRow(window, "S1")->parent()->isExpanded());
}

TEST_F(SignalFrame, AListBindsASharedNameToTheLowestIdentifier)
{
    QSignalSpy announced(&window, &SignalWindow::SendRecvID);
    loadList(writeFile("汽车 1.dbc", kCarDbc).toUtf8() + "\r\nSpeed Unknown Speed\r\n");
    EXPECT_EQ(tip(), "Load successful");
    EXPECT_EQ(announced, (QList<QVariantList>{{0x123}}));
    EXPECT_EQ(savedNames(), "Speed ");
}

TEST_F(SignalFrame, FailuresWithListsAreToldAndCancellingIsSilent)
{
    showSignals(1);
    press("LoadSignal");
    press("SaveSignal");
    press("LoadDBC");

    dialogs.chooseFile("/proc/list.txt");
    press("SaveSignal");
    EXPECT_EQ(tip(), "Unable to write to file!");

    // Gone between being chosen and being read.
    const QString vanishing = writeFile("gone.txt", "");
    dialogs.onNext<QFileDialog>([&](QFileDialog& dialog) {
        QObject::connect(&dialog, &QDialog::finished, [&] { QFile::remove(vanishing); });
        dialog.selectFile(vanishing);
        static_cast<QDialog&>(dialog).accept();
    });
    press("LoadSignal");
    EXPECT_EQ(tip(), "Error parsing DBC file");
    EXPECT_NE(cell("S0"), nullptr);

    loadList("missing.dbc\nS0 ");
    EXPECT_EQ(tip(), "Error parsing DBC file");
    EXPECT_EQ(cell("S0"), nullptr);
}

TEST_F(SignalFrame, EscapeClosesItAndDropsALoadUnderWay)
{
    QSignalSpy closed(&window, &SignalWindow::Close);
    dialogs.chooseFile(writeFile("car.dbc", kCarDbc));
    press("LoadDBC");
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
