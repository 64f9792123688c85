#include "grelmar/shell/database/signaltree.h"

#include "common/dbcdatabase.h"
#include "grelmar/shell/tests/window.h"
#include "grelmar/tiles/value/datanumshow.h"
#include "testing/dbc/mixedkinds.h"

#include <QLineEdit>
#include <QTest>

namespace {

using Signals = Window;

/// Notes the drags instead of running them.
class DragSource : public SignalTree
{
public:
    QStringList dragged;

    QPoint centreOf(const QTreeWidgetItem* row) const { return visualItemRect(row).center(); }

    void dragBy(const QTreeWidgetItem* row, QPoint distance)
    {
        const QPoint start = centreOf(row);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, start + distance, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport(), &move);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, start);
    }

private:
    void dragName(const QString& name) override { dragged << name; }
};

TEST_F(Signals, AreListedUnderTheirMessagesByStartBit)
{
    EXPECT_EQ(label("dbcStatusLabel"), "Not loaded DBC");
    loadDbc();
    QStringList rows;
    for (QTreeWidgetItemIterator row(&signalTree()); *row; ++row)
        rows << (*row)->text(0) + ':' + (*row)->text(1);
    EXPECT_EQ(rows.join(' '), "0x00000100:Engine Signal name: :Coolant :Speed 0x00000123:Short Signal name: :Level "
                              "0x00000200:Vehicle Signal name: :Speed 0x00000300:Tyres Signal name: :Wheel :Front "
                              ":Rear 0x18FF0001:Wide Signal name: :Total");
    EXPECT_EQ(child<QLineEdit>("dbcPathEdit").text(), testkit::path("bus.dbc"));
}

TEST_F(Signals, TheSearchKeepsMatchingMessagesOpenAndSelectsTheFirst)
{
    loadDbc();
    const struct {
        const char* text;
        const char* open;
        const char* selected;
    } cases[] = {
        {"0X18ff", "Wide", "Wide"},
        {"SPEED", "Engine Vehicle", "Engine"},
        {"23", "Short", "Short"},
        {"nothing", "", ""},
    };
    for (const auto& [text, open, selected] : cases) {
        testkit::type(child<QLineEdit>("searchEdit"), text);
        QStringList messages;
        for (int index = 0; index < signalTree().topLevelItemCount(); ++index) {
            const QTreeWidgetItem* row = signalTree().topLevelItem(index);
            if (!row->isHidden())
                messages << row->text(1) + (row->isExpanded() ? "" : "(closed)");
        }
        EXPECT_EQ(messages.join(' '), open) << text;
        const auto selection = signalTree().selectedItems();
        EXPECT_EQ(selection.isEmpty() ? "" : selection.first()->text(1), selected) << text;
    }

    child<QLineEdit>("searchEdit").clear();
    EXPECT_FALSE(signalTree().topLevelItem(0)->isHidden());
    EXPECT_FALSE(signalTree().topLevelItem(0)->isExpanded());
}

TEST_F(Signals, OnlyASignalRowIsDraggedAndItThenNamesItsMessage)
{
    DragSource tree;
    tree.installSignalTree(*DbcDatabase::load(testkit::path("bus.dbc")));
    tree.resize(300, 400);
    tree.show();
    QTreeWidgetItem* vehicle = tree.topLevelItem(2);
    EXPECT_EQ(tree.RT_Search("Speed"), 0x100u);

    tree.dragBy(vehicle, {40, 0});
    EXPECT_TRUE(vehicle->isExpanded());
    EXPECT_TRUE(vehicle->isSelected());
    tree.dragBy(vehicle->child(1), {5, 4});
    EXPECT_EQ(tree.dragged, QStringList{});
    tree.dragBy(vehicle->child(1), {5, 5});
    EXPECT_EQ(tree.dragged, QStringList{"Speed"});

    EXPECT_EQ(tree.RT_Search("Speed"), 0x200u);
    EXPECT_EQ(tree.RT_Search("Level"), 0x123u);
    EXPECT_EQ(tree.RT_Search("level"), std::nullopt);

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.centreOf(vehicle));
    EXPECT_FALSE(vehicle->isExpanded());
}

} // namespace

namespace {

TEST_F(Signals, BothMessagesOfOneNumberAreListedAndEachNamesItsOwnKind)
{
    loadDbc(testkit::writeFile("kinds.dbc", testkit::kMixedKindsDbc));
    QStringList messages;
    for (int index = 0; index < signalTree().topLevelItemCount(); ++index)
        messages << signalTree().topLevelItem(index)->text(0) + ':' + signalTree().topLevelItem(index)->text(1);
    EXPECT_EQ(messages.join(' '), "0x00000100:StdShared 0x00000100:ExtShared 0x00000101:ExtOnly 0x00000202:StdOnly");

    const auto& tree = static_cast<const SignalTree&>(signalTree());
    EXPECT_EQ(tree.findSignalItem("StdValue"), 0x100u);
    EXPECT_EQ(tree.findSignalItem("ExtValue"), 0x100u | ovix::ExtendedBit);
    EXPECT_EQ(tree.findSignalItem("ExtOnlyValue"), 0x101u | ovix::ExtendedBit);

    // The property panel shows the number, whatever the kind.
    addPage();
    auto& tile = addNumber("ExtShared", "ExtValue");
    clickTile(tile);
    QStringList properties;
    for (QTreeWidgetItemIterator row(&child<QTreeWidget>("attributeTree")); *row; ++row)
        properties << (*row)->text(0) + '=' + (*row)->text(1);
    EXPECT_TRUE(properties.contains("ID=100")) << properties.join('|').toStdString();
    EXPECT_TRUE(properties.contains("Due to the fact that=2")) << properties.join('|').toStdString();
}

TEST_F(Signals, ThePropertyPanelLeavesTheNumberZeroOutOfEitherKind)
{
    loadDbc(testkit::writeFile("zero.dbc", "VERSION \"\"\nNS_ :\nBS_:\nBU_: Ecu\n"
                                           "BO_ 2147483648 ExtZero: 8 Ecu\n SG_ Zed : 0|8@1+ (1,0) [0|255] \"\" Ecu\n"
                                           "BO_ 0 StdZero: 8 Ecu\n SG_ Nil : 0|8@1+ (1,0) [0|255] \"\" Ecu\n"));
    addPage();
    for (const char* signal : {"Zed", "Nil"}) {
        auto& tile = addNumber(signal == QString("Zed") ? "ExtZero" : "StdZero", signal);
        clickTile(tile);
        QStringList properties;
        for (QTreeWidgetItemIterator row(&child<QTreeWidget>("attributeTree")); *row; ++row)
            properties << (*row)->text(0) + '=' + (*row)->text(1);
        EXPECT_TRUE(properties.contains("ID=")) << signal << properties.join('|').toStdString();
        EXPECT_TRUE(properties.contains(QString("Signal Name=") + signal)) << properties.join('|').toStdString();
    }
}

} // namespace
