#include "platform/os/language.h"
#include "tarvelon/channel/channeltoolbar.h"
#include "tarvelon/channel/dialogs/errorframeinfodialog.h"
#include "tarvelon/channel/dialogs/findid.h"
#include "tarvelon/channel/dialogs/historicaldatadialog.h"
#include "tarvelon/channel/dialogs/namesettingdialog.h"
#include "tarvelon/channel/dialogs/selectivedisplay.h"
#include "tarvelon/channel/table/displaydatawidget.h"
#include "tarvelon/channel/table/rowmenu.h"
#include "tarvelon/channel/tests/channelfixture.h"
#include "widgets/datadetailswdiget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using sim::Frame;
using testkit::child;
using testkit::click;
using testkit::waitFor;

namespace {

const Frame kAckError = Frame::status({0, 0, 0, 8, 0, 0, 0, 0x43});

/// Frame n has identifier n.
std::vector<Frame> numberedFrames(std::uint32_t count)
{
    std::vector<Frame> frames;
    for (std::uint32_t id = 0; id < count; ++id)
        frames.push_back(Frame::classic(id));
    return frames;
}

QStringList rowTexts(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

class ChannelWindow : public ChannelWindowTest
{
protected:
    QPoint centreOf(int row, int column) { return table().visualItemRect(table().item(row, column)).center(); }

    void chooseFromRowMenu(int row, const QString& text)
    {
        table().selectRow(row);
        Q_EMIT table().customContextMenuRequested({});
        auto& menu = child<RowMenu>(*window);
        ASSERT_TRUE(menu.isVisible());
        for (QAction* action : menu.actions()) {
            if (action->text() == text)
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        }
        menu.close();
    }

    /// Works the next dialog of this type, and waits until that has happened.
    template <typename Dialog>
    void expectDialog(std::function<void(Dialog&)> work)
    {
        bool done = false;
        dialogs.onNext<Dialog>([&](Dialog& dialog) {
            work(dialog);
            if (dialog.isVisible())
                dialog.reject();
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
};

} // namespace

TEST_F(ChannelWindow, ScrollRowsFollowTheDisplaySettings)
{
    hub.nameMap.set({{0x123, "Speed:ffff0000"}});
    choose("Relative time");
    receive({Frame::classic(0x123, {0x11, 0x22}).stampedAt(500), Frame::fdBrs(0x18FF0001, {0x05, 0x41}).stampedAt(600),
             Frame::remoteRequest(7).stampedAt(700), kAckError.stampedAt(800)});

    const auto row = [&](int number) { return rowTexts(*table().model(), number).join('|'); };
    EXPECT_EQ(row(0), "0|Rx|500|Speed|0x00000123|||CAN|Data frame|Standard frame|02|11 22 |");
    EXPECT_EQ(row(1), "1|Rx|600||0x18FF0001|||FD BRS|Data frame|Extend frame|02|05 41 |");
    EXPECT_EQ(row(2), "2|Rx|700||0x00000007|||CAN|Remote frame|Standard frame|00||");
    EXPECT_EQ(
        row(3),
        "3||800|Error frame||||||||REC:0,TEC:8;LEC:Response error;EP:Negative error;EW:Error warning;BO:On line|");
    EXPECT_EQ(table().item(0, column::Data)->foreground().color(), Qt::red);
    EXPECT_EQ(table().item(1, column::Data)->foreground().color(), Qt::black);
    EXPECT_EQ(table().horizontalHeaderItem(column::Time)->text(), "Time(us)");

    for (const auto& [format, text] : {std::pair{"DEC", "5 65 "}, {"BIN", "00000101 01000001 "}, {"ASC", "\x05 A "}}) {
        choose(format);
        EXPECT_EQ(cell(1, column::Data), text);
    }
    choose("System time");
    EXPECT_TRUE(QTime::fromString(cell(3, column::Time), "hh:mm:ss.zzz").isValid());
    EXPECT_EQ(table().horizontalHeaderItem(column::Time)->text(), "Time");

    choose("Clear");
    EXPECT_EQ(row(0), "||||||||||||");
    EXPECT_EQ(window->frameCounts().second, 0u);
}

TEST_F(ChannelWindow, ClassifiedRowShowsPeriodAndChangedBytes)
{
    choose("Classi display");
    receive({Frame::classic(0x123, {1, 2, 3}).stampedAt(5000), kAckError,
             Frame::classic(0x123, {1, 0xFF, 3, 4}).stampedAt(15000)});

    EXPECT_FALSE(table().isColumnHidden(column::Period));
    EXPECT_EQ(cell(0, column::Count), "2");
    EXPECT_EQ(cell(0, column::Period), "10.000");
    EXPECT_EQ(cell(0, column::Length), "4");
    EXPECT_EQ(cell(1, column::Num), "");
    const auto* bytes = qobject_cast<DisplayDataWidget*>(table().cellWidget(0, column::Data));
    EXPECT_EQ(bytes->data().toHex(), "01ff0304");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bytes->isChanged(i), i % 2 == 1) << i;
}

TEST_F(ChannelWindow, ScrollsThroughTheBufferByBarAndKeys)
{
    receive(numberedFrames(1000));
    const int visible = table().visibleRowCount();
    EXPECT_EQ(cell(visible - 1, column::Num), "999");
    EXPECT_EQ(scrollBar().maximum(), 1000 - visible);

    scrollBar().setValue(1);
    table().selectRow(1);
    for (const char* expected : {"1", "0", "0"}) {
        QTest::keyClick(&table(), Qt::Key_Up);
        EXPECT_EQ(cell(table().selectedRow(), column::Num), expected);
    }
    table().selectRow(visible - 1);
    Q_EMIT table().tableWheelEvent(-120);
    EXPECT_EQ(cell(0, column::Num), "1");

    EXPECT_EQ(child<QScrollArea>(*window, "m_pSendArea").verticalScrollBar()->maximum(), 0);
    window->resize(400, 3000);
    ASSERT_TRUE(waitFor([&] { return table().visibleRowCount() == 64; }));
    EXPECT_EQ(cell(63, column::Num), "64");
    EXPECT_EQ(window->width(), 400);
    EXPECT_GE(table().columnWidth(column::Data), 100);
    EXPECT_EQ(CANFDDatasTableWidget::rowsThatFit(500, 120), 15);
}

TEST_F(ChannelWindow, APauseOutlastsAChangeOfMode)
{
    receive({Frame::classic(1)});
    click(pauseSwitch());
    choose("Classi display");
    choose("Scroll display");
    EXPECT_FALSE(pauseSwitch().isChecked());
    EXPECT_EQ(cell(0, column::Id), "0x00000001");

    window->stopAllThreads(); // The test brings the next frames itself, to know when they have passed.
    const Ovix_CANFD_Receive_Data record{.id = 2};
    pipeline().receive({&record, 1});
    EXPECT_EQ(window->frameCounts().second, 1u);
    click(pauseSwitch());
    pipeline().receive({&record, 1});
    EXPECT_TRUE(waitFor([&] { return cell(1, column::Id) == "0x00000002"; }));
}

TEST_F(ChannelWindow, ATriggersPauseShowsItsFrameAndTurnsTheSwitchOff)
{
    static struct : FrameTrigger {
        bool isArmed() const override { return true; }
        bool react(const Ovix_CANFD_Data& frame) override { return frame.id() == 2; }
    } trigger;
    pipeline().setTrigger(&trigger);
    adapter.inject(kChannel, numberedFrames(10));
    ASSERT_TRUE(waitFor([&] { return !pauseSwitch().isChecked(); }));
    EXPECT_EQ(cell(2, column::Id), "0x00000002");
    EXPECT_EQ(window->frameCounts().second, 3u);
}

TEST_F(ChannelWindow, SearchSelectsTheMatchingRowsAndWrapsAround)
{
    std::vector<Frame> frames = numberedFrames(300);
    frames[0] = kAckError;
    frames[40] = frames[200] = Frame::classic(0x7E8);
    receive(frames);
    chooseFromRowMenu(0, "Search ID");
    ASSERT_TRUE(waitFor([&] { return window->findChild<FindID*>(); }));
    auto& dialog = child<FindID>(*window);

    testkit::type(child<QLineEdit>(dialog), "000007e8");
    const struct {
        const char *button, *number, *count;
    } steps[] = {{"okButton", "200", "2/2"},
                 {"okButton", "40", "1/2"},
                 {"okButton", "200", "2/2"},
                 {"cancelButton", "40", "1/2"}};
    for (const auto& [button, number, count] : steps) {
        click(child<QPushButton>(dialog, button));
        EXPECT_EQ(cell(table().selectedRow(), column::Num), number);
        EXPECT_EQ(child<QLabel>(dialog, "label_2").text(), QString("total quantity :") + count);
    }
    for (const char* text : {"0", ""}) {
        child<QLineEdit>(dialog).setText(text);
        click(child<QPushButton>(dialog, "okButton"));
        EXPECT_TRUE(dialogs.waitForMessage("No matching ID was found."));
        dialogs.takeMessages();
    }
}

TEST_F(ChannelWindow, CopiesTheClickedCell)
{
    receive({Frame::classic(0x123, {0x11})});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, centreOf(0, column::Id));
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), "before");
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "0x00000123");

    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, centreOf(0, column::Data));
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, centreOf(0, column::Data));
    EXPECT_EQ(clipboard->text(), "11 ");
}

TEST_F(ChannelWindow, RowMenuWorksOnTheRowsFrameInAnyDataFormat)
{
    choose("DEC");
    receive({Frame::classic(0x123, {1}).stampedAt(9), Frame::classic(5), Frame::classic(0x123, {0x10, 0xFF})});

    chooseFromRowMenu(2, "Details");
    expectDialog<DataDetailsWdiget>([](auto& dialog) { EXPECT_EQ(dialog.getData().toHex(), "10ff"); });

    chooseFromRowMenu(2, "Historical data");
    expectDialog<HistoricalDataDialog>([](auto& dialog) {
        const QAbstractItemModel& model = *child<QTableView>(dialog).model();
        EXPECT_EQ(model.rowCount(), 2);
        EXPECT_EQ(rowTexts(model, 0).join('|'), "9|291|Data frame|Standard frame|1|01 ");
    });

    chooseFromRowMenu(2, "IDNameSetting");
    expectDialog<NameSettingDialog>([](auto& dialog) {
        child<QTableWidget>(dialog).item(0, 1)->setText("Speed");
        click(child<QPushButton>(dialog, "m_pPushButtonOK"));
    });
    EXPECT_EQ(cell(0, column::Name), "Speed");
}

TEST_F(ChannelWindow, ErrorDialogSurvivesTheLossOfItsWindow)
{
    receive({Frame::status({0, 0, 1, 2, 0, 0, 0, 0xE3}), Frame::status({0, 0, 0, 0, 0, 0, 0, 0x07})});
    choose("Error frame");
    expectDialog<ErrorFrameInfoDialog>([&](auto& dialog) {
        window.reset();
        EXPECT_EQ(child<QLineEdit>(dialog).text(), "2");
        const QAbstractItemModel& model = *child<QTableView>(dialog).model();
        EXPECT_EQ(rowTexts(model, 0).mid(2).join('|'), "1|2|Off line|Error warning|Wrong activity|Response error");
        EXPECT_EQ(rowTexts(model, 1).mid(2).join('|'), "0|0|On line|No warning|Negative error|No error");
    });
}

TEST_F(ChannelWindow, AHiddenColumnStaysHidden)
{
    choose("Selective Display");
    expectDialog<SelectiveDisplay>([](auto& dialog) { click(child<QCheckBox>(dialog, "IDBox")); });
    choose("Selective Display");
    expectDialog<SelectiveDisplay>([](auto& dialog) {
        click(child<QCheckBox>(dialog, "NameBox"));
        click(child<QPushButton>(dialog, "m_pPushButtonSave"));
    });
    EXPECT_TRUE(table().isColumnHidden(column::Name));

    openWindow();
    window->onSelectiveDis();
    for (int c = 0; c < column::Total; ++c) {
        const bool hidden = c == column::Name || c == column::Count || c == column::Period || c == column::Channel;
        EXPECT_EQ(table().isColumnHidden(c), hidden) << c;
    }
}

TEST_F(ChannelWindow, MergeWindowShowsTheCheckedChannels)
{
    ChannelWidget channel0(0);
    {
        ChannelWidget merge(kMergeWindowKind);
        merge.show();
        auto& merged = child<CANFDDatasTableWidget>(merge, "m_pTableWidgetDatas");
        EXPECT_FALSE(merged.isColumnHidden(column::Channel));
        QAbstractItemModel* list = child<QComboBox>(child<QWidget>(merge, "m_pToolBar")).model();
        list->setData(list->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);

        adapter.inject(0, Frame::classic(1));
        ASSERT_TRUE(waitFor([&] { return channel0.frameCounts().second == 1; }));
        receive({Frame::classic(2)});
        ASSERT_TRUE(waitFor([&] { return !merged.item(0, column::Id)->text().isEmpty(); }));
        EXPECT_EQ(merged.item(0, column::Id)->text(), "0x00000002");
        EXPECT_EQ(merged.item(0, column::Channel)->text(), "1");
    }
    EXPECT_FALSE(hub.mergeFeed.open);
}

TEST_F(ChannelWindow, ANarrowToolBarKeepsItsChannelListInReach)
{
    ChannelWidget merge(kMergeWindowKind);
    auto& bar = child<QToolBar>(merge, "m_pToolBar");
    const int fullWidth = bar.sizeHint().width();
    merge.show();
    for (const auto& [width, style] :
         {std::pair{fullWidth - 200, Qt::ToolButtonIconOnly}, {fullWidth + 20, Qt::ToolButtonTextBesideIcon}}) {
        merge.resize(width, 400);
        ASSERT_TRUE(waitFor([&] { return bar.toolButtonStyle() == style; }));
        EXPECT_TRUE(waitFor([&] { return child<QComboBox>(bar).isVisible(); }));
    }
}

TEST_F(ChannelWindow, FollowsTheLanguage)
{
    receive({Frame::classic(1)});
    os::setLanguage(os::Language::Chinese);
    EXPECT_TRUE(waitFor([&] { return cell(0, column::Format) == "数据帧"; }));
    EXPECT_EQ(table().horizontalHeaderItem(column::Data)->text(), "数据");
    EXPECT_EQ(child<QAction>(*window, "Clear").text(), "清空");
    os::setLanguage(os::Language::English);
}

// The label beside the recording switch tells when a file is still being completed; the switch must stay where the
// user last saw it, so that a click there turns it on.
TEST_F(ChannelWindow, TheRecordingSwitchStaysPutWhileAFileIsCompleted)
{
    auto& bar = child<ChannelToolBar>(*window, "m_pToolBar");
    auto& recordSwitch = child<SwitchButton>(bar, "realTimeSaveSwitch");
    const auto& label = child<QLabel>(bar, "realTimeSaveLabel");
    // The text changes at once, the tool bar's layout when the events posted meanwhile have run.
    const auto settled = [&](const QString& text) {
        const bool shown = waitFor([&] { return label.text() == ' ' + text + ' '; });
        QCoreApplication::processEvents();
        return shown;
    };
    const auto place = [&] {
        const QPoint corner = recordSwitch.mapTo(&bar, QPoint(0, 0));
        return std::pair(corner.x(), corner.y());
    };
    QSignalSpy switched(&bar, &ChannelToolBar::realTimeSave);
    for (const auto& [language, name, completing] :
         {std::tuple{os::Language::English, "Real time save", "Completing file..."},
          {os::Language::Chinese, "实时保存", "正在写完文件..."}}) {
        os::setLanguage(language);
        ASSERT_TRUE(settled(name));
        const auto before = place();

        bar.setRealTimeSaveCompleting(true);
        ASSERT_TRUE(settled(completing));
        EXPECT_EQ(place(), before) << name;
        EXPECT_GE(label.width(), label.sizeHint().width()) << "clipped, " << name;
        // Anywhere in the switch's old place, its ends too.
        const QRect old = recordSwitch.rect().adjusted(2, 2, -2, -2).translated(before.first, before.second);
        for (const QPoint point : {old.topLeft(), old.center(), old.bottomRight()})
            ASSERT_EQ(bar.childAt(point), &recordSwitch) << name;
        QTest::mouseClick(&recordSwitch, Qt::LeftButton, {}, recordSwitch.mapFrom(&bar, old.topLeft()));
        EXPECT_EQ(switched.size(), 1) << name;
        switched.clear();
        // The file dialog is cancelled, and the switch goes back off.
        ASSERT_TRUE(waitFor([&] { return !recordSwitch.isChecked(); }));

        bar.setRealTimeSaveCompleting(false);
        ASSERT_TRUE(settled(name));
        EXPECT_EQ(place(), before) << name;
    }
    os::setLanguage(os::Language::English);
}
