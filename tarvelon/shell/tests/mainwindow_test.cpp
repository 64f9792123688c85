#include "tarvelon/shell/tests/analyser.h"
#include "testing/qtkit/freewindow.h"

#include "common/configfile.h"
#include "platform/fanwick/fancytabbar.h"
#include "tarvelon/channel/table/canfddatastablewidget.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/core/uilanguage.h"
#include "tarvelon/shell/theme.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

using namespace testkit;

namespace {

using MainWindow = Analyser;

TEST_F(MainWindow, StartsInChineseAndRemembersAnotherLanguage)
{
    const auto firstTab = [this] { return child<FancyTabBar>(*window).tabButton(&action(Command::Device))->text(); };
    restart();
    EXPECT_EQ(firstTab(), "打开设备");
    EXPECT_TRUE(action(Command::Chinese).isChecked());
    openDevice();
    EXPECT_EQ(firstTab(), "关闭设备");

    choose(Command::English);
    EXPECT_EQ(firstTab(), "Close device");
    EXPECT_EQ(currentUiLanguage(), QLocale::English);
    EXPECT_EQ(action(Command::IdNames).text(), "ID setting");
    EXPECT_EQ(subWindows()[0]->windowTitle(), "USBFD-1CH Index 0 Channel 0");
    restart();
    EXPECT_EQ(firstTab(), "Open device");
    EXPECT_TRUE(action(Command::English).isChecked());
}

TEST_F(MainWindow, KeepsAnUnknownLanguageAndEmptiesTheFilterFilesAtExit)
{
    writeFile("Config.ini", "[Language]\nValue=2\n");
    writeFile("FilterDatas5.json", "{}");
    restart();
    EXPECT_FALSE(action(Command::English).isChecked() || action(Command::Chinese).isChecked());
    EXPECT_EQ(action(Command::IdNames).text(), "ID Name setting");
    EXPECT_EQ(currentUiLanguage(), QLocale::English) << "label widths suit the texts that are shown";
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ConfigFile().value("Language/Value").toInt(), 2);
    EXPECT_EQ(readFile("FilterDatas5.json"), "");
}

TEST_F(MainWindow, EveryMenuEntryHasATextAndAnIconThatLoads)
{
    start();
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        for (const QAction* entry : menu->actions()) {
            if (entry->isSeparator() || entry->isCheckable() || entry == &action(Command::Merge))
                continue;
            EXPECT_NE(entry->text(), "");
            EXPECT_FALSE(entry->icon().pixmap(16).isNull()) << entry->text().toStdString();
        }
    }
}

TEST_F(MainWindow, StartsCompanionProgramsAndIsSilentWithoutThem)
{
    start();
    QFile::setPermissions(writeFile("Kessin", "#!/bin/sh\necho yes > started\n"), QFile::ReadOwner | QFile::ExeOwner);
    choose(Command::Detect);
    choose(Command::Calculator);
    choose(Command::DeviceInformation);
    EXPECT_TRUE(waitFor([] { return readFile("started") == "yes\n"; }));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Please Open Device"});
}

TEST_F(MainWindow, ABufferSizeChosenWithoutADeviceSurvivesTheOpening)
{
    start("BuffSize=300\n");
    dialogs.onNext<QDialog>([](QDialog& dialog) {
        type(child<QLineEdit>(dialog), "777");
        click(child<QPushButton>(dialog, "m_pPushButtonOK"));
    });
    choose(Command::DisplayBufferSize);
    openDevice();
    EXPECT_EQ(DataHub::instance().displayCapacity, 777u);
}

TEST_F(MainWindow, ArrangesTheChannelsAndMergesThemInOneWindow)
{
    start();
    openDevice();
    EXPECT_EQ(child<QMdiArea>(*window).viewMode(), QMdiArea::TabbedView);
    EXPECT_FALSE(subWindows()[0]->close());
    choose(Command::Independent);
    EXPECT_FALSE(action(Command::Tiled).isChecked());

    choose(Command::Merge);
    const QPointer merged = testkit::freeWindow<ChannelWidget>();
    ASSERT_TRUE(merged);
    choose(Command::Merge);
    EXPECT_EQ(merged->windowTitle(), "Merge Window");
    choose(Command::Device);
    EXPECT_TRUE(waitFor([] { return !testkit::freeWindow<ChannelWidget>(); }));

    restart();
    EXPECT_TRUE(action(Command::Independent).isChecked());
    openDevice();
    EXPECT_FALSE(subWindows()[0]->geometry().intersects(subWindows()[1]->geometry()));
    window->resize(2400, 700);
    EXPECT_TRUE(waitFor([this] { return subWindows()[0]->x() == 0 && subWindows()[1]->x() > 1100; }));
}

// A channel's frame shows no icon in its title bar, and its boxes and dialogs, which are windows of their own, show
// the program's.
TEST_F(MainWindow, AChannelsBoxesShowTheProgramsIconAndItsFrameNone)
{
    start();
    openDevice();
    const QMessageBox box(QMessageBox::Information, "Hit", "Receiving data", QMessageBox::Ok, &channel(0));
    const QIcon program(":/Tarvelon/Resources/app.ico");
    EXPECT_EQ(box.windowIcon().pixmap(32).toImage(), program.pixmap(32).toImage());
    const QIcon frame = subWindows()[0]->windowIcon();
    ASSERT_EQ(frame.availableSizes().size(), 1);
    EXPECT_EQ(frame.availableSizes()[0], QSize(1, 1));
}

TEST_F(MainWindow, AHiddenColumnIsHiddenInEveryWindowFromItsStart)
{
    start("[SelectiveDisplay]\ndata0=1\ndata3=0\n");
    openDevice();
    choose(Command::Merge);
    for (ChannelWidget* shown : {&channel(0), &channel(1), testkit::freeWindow<ChannelWidget>()}) {
        const auto& table = child<CANFDDatasTableWidget>(*shown);
        EXPECT_TRUE(table.isColumnHidden(3) && !table.isColumnHidden(0));
    }
}

TEST(Theme, TakesTheColoursThatTheFileGives)
{
    writeFile("theme.ini", "[Colors]\nFancyBarTextColor=80102030\n");
    EXPECT_EQ(loadTheme().text, QColor(0x10, 0x20, 0x30, 0x80));
    EXPECT_EQ(loadTheme().background, QColor(0, 100, 200, 100));
}

} // namespace
