#include "grelmar/shell/dialogs/aboutdialog.h"
#include "grelmar/shell/dialogs/setwindowssize.h"
#include "grelmar/shell/tests/window.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/value/datanumshow.h"
#include "grelmar/tiles/value/datapiechart.h"
#include "grelmar/tiles/value/datathermo.h"
#include "platform/fanwick/windowborder.h"

#include <QAction>
#include <QColorDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace {

class Workspace : public Window
{
protected:
    QStringList tabTitles() const
    {
        QStringList titles;
        for (int index = 0; index < book().count(); ++index)
            titles << book().tabText(index);
        return titles;
    }

    void closeTab(int index) const
    {
        const QTabBar* bar = book().tabBar();
        QWidget* button = bar->tabButton(index, QTabBar::RightSide);
        testkit::click(button ? *button : *bar->tabButton(index, QTabBar::LeftSide));
    }

    void enterViewSize(const QString& width, const QString& height)
    {
        dialogs.onNext<SetWindowssize>([=](SetWindowssize& dialog) {
            testkit::type(testkit::child<QLineEdit>(dialog, "widthEdit"), width);
            testkit::type(testkit::child<QLineEdit>(dialog, "heightEdit"), height);
            testkit::click(testkit::child<QPushButton>(dialog));
        });
        trigger("ViewSize");
    }
};

TEST_F(Workspace, PagesAreLimitedNumberedOnwardsAndClosedOnlyWhenStopped)
{
    EXPECT_FALSE(child<QAction>("actionDataShow").isEnabled());
    EXPECT_FALSE(child<QAction>("actionSaveAs").isEnabled());
    EXPECT_FALSE(child<QPushButton>("addPage").visibleRegion().isEmpty());
    for (int i = 0; i < 6; ++i)
        addPage();
    EXPECT_TRUE(child<QAction>("actionSaveAs").isEnabled());
    closeTab(1);
    addPage();
    EXPECT_EQ(tabTitles(), (QStringList{"Page0", "Page2", "Page3", "Page4", "Page5"}));

    clickTile(addTile<DataGraphS>("GraphS"));
    toggleRunning(4);
    closeTab(4);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{kStopFirst});
    toggleRunning(4);
    for (int index = 4; index > 0; --index)
        closeTab(index);
    EXPECT_TRUE(Tile::selectedTiles().isEmpty());

    addTile<DataNumShow>("DataShow");
    closeTab(0);
    EXPECT_EQ(tabTitles(), QStringList{"Page0"});
    EXPECT_TRUE(page().findChildren<Tile*>().isEmpty());
}

TEST_F(Workspace, TheViewSizeHasAMinimumAndAppliesToExistingPages)
{
    addPage();
    addPage();
    enterViewSize("1800.5", "1000");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Less than the minimum size W:1800 H:1000"});
    enterViewSize("2000", "1200");
    EXPECT_EQ(page(0).canvas()->size(), QSize(2000, 1200));
    EXPECT_EQ(addPage().canvas()->size(), QSize(1800, 1000));
}

TEST_F(Workspace, APageScrollsLeftToRightInsideTheMirroredWindow)
{
    ASSERT_TRUE(window->isRightToLeft());
    // Straight from its creation, before any event has reached it, the new page is drawn left to right.
    const Page* fresh = book().RT_NewPage();
    for (const QScrollBar* bar : testkit::child<QScrollArea>(*fresh).findChildren<QScrollBar*>()) {
        EXPECT_EQ(bar->layoutDirection(), Qt::LeftToRight);
        EXPECT_FALSE(bar->isRightToLeft());
    }
    for (const Page* page : {&page(0), &addPage()}) {
        const auto& area = testkit::child<QScrollArea>(*page);
        EXPECT_TRUE(area.horizontalScrollBar()->isLeftToRight());
        EXPECT_TRUE(area.verticalScrollBar()->isLeftToRight());
        EXPECT_EQ(area.horizontalScrollBar()->value(), 0);
        EXPECT_GT(area.verticalScrollBar()->mapTo(&area, QPoint()).x(), area.viewport()->geometry().right());
        EXPECT_EQ(page->canvas()->pos(), QPoint(0, 0));
    }
}

TEST_F(Workspace, NewTilesAppearInViewUpToTheLimitOfTheirKind)
{
    auto& area = testkit::child<QScrollArea>(addPage());
    area.horizontalScrollBar()->setValue(200);
    area.verticalScrollBar()->setValue(300);
    EXPECT_EQ(addTile<DataThermo>("Thermo").pos(), QPoint(215, 315) + area.viewport()->pos());

    auto& plot = addTile<DataGraphS>("GraphS");
    testkit::click(testkit::child<QPushButton>(plot, "m_fullscreenButton"));
    EXPECT_EQ(plot.geometry(), QRect(QPoint(200, 300), area.viewport()->size() - QSize(15, 15)));

    addPage();
    for (int i = 0; i < 8; ++i)
        trigger("Thermo");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"maximal"});
    chooseFromMenu(child<DataThermo>(), "Delete");
    trigger("Thermo");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
}

TEST_F(Workspace, EveryWayOfDeletingTakesATileOffItsPage)
{
    const PageTiles& tiles = addPage().tiles();
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});

    auto& kept = addTile<DataNumShow>("DataShow");
    clickTile(addTile<DataPieChart>("Piechart"));
    clickTile(addTile<DataGraphS>("GraphS"));
    dialogs.answer("No");
    trigger("Delete");
    EXPECT_EQ(tiles.bindings.size() + tiles.plots.size(), 3u);
    dialogs.answer("Yes");
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"are you sure?", "are you sure?"}));

    chooseFromMenu(addTile<DataGraphS>("GraphS"), "Delete");
    EXPECT_TRUE(tiles.plots.empty());
    ASSERT_EQ(tiles.bindings.size(), 1u);
    EXPECT_TRUE(testkit::waitFor([&] { return page().findChildren<Tile*>() == QList<Tile*>{&kept}; }));
}

TEST_F(Workspace, ThePropertyPanelDescribesTheClickedTile)
{
    loadDbc();
    addPage();
    auto& number = addTile<DataNumShow>("DataShow");
    number.move(30, 40);
    dialogs.onNext<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x10, 0x20, 0x30));
        dialog.accept();
    });
    chooseFromMenu(number, "Background Color");
    clickTile(number);
    EXPECT_TRUE(properties().contains("Signal alias= "));
    EXPECT_TRUE(properties().filter("ID=").isEmpty());

    drop(number, "Engine", "Coolant");
    EXPECT_EQ(properties().join('|'),
              QString("Name|Locate|Height=%1|Width=%2|X-axis=30|Y-axis=40|Signal information|Bit width=8|"
                      "Change the ratio=无|Due to the fact that=0.1|ID=100|Maximum value=215.00|Minimum value=-40.00|"
                      "Offset=-40|Signal Name=Coolant|Srarting position=0|Unit=degC|background-color|"
                      "Color-value=#102030")
                  .arg(number.height())
                  .arg(number.width()));

    // A change of language shows the same content in the new one.
    const QStringList english = properties();
    trigger("Chinese");
    ASSERT_TRUE(testkit::waitFor([&] { return properties().contains("变换比例=无"); }));
    EXPECT_EQ(
        properties().join('|'),
        QString("名称|位置|X 坐标=30|Y 坐标=40|宽度=%1|高度=%2|信号信息|ID=100|位宽=8|信号名称=Coolant|偏移量=-40|"
                "单位=degC|变换比例=无|最大值=215.00|最小值=-40.00|比例因子=0.1|起始位=0|背景颜色|颜色值=#102030")
            .arg(number.width())
            .arg(number.height()));
    trigger("English");
    ASSERT_TRUE(testkit::waitFor([&] { return properties() == english; }));

    auto& plot = addTile<DataGraphS>("GraphS");
    drop(plot, "Wide", "Total");
    drop(plot, "Short", "Level");
    clickTile(plot);
    EXPECT_EQ(properties().filter(QRegExp("^(ID|Signal [0-9N]|Change)")).join('|'),
              "Signal 1 information|Change the ratio=NO|ID=123|Signal Name=Level|"
              "Signal 2 information|Change the ratio=NO|ID=18FF0001|Signal Name=Total");

    dialogs.answer("No");
    trigger("OpenProject"); // the file dialog is cancelled
    EXPECT_EQ(book().count(), 0);
    EXPECT_EQ(properties(), QStringList{});
    trigger("Chinese");
    QCoreApplication::processEvents();
    EXPECT_EQ(properties(), QStringList{});
}

TEST_F(Workspace, StartsInChineseWithoutSettingsAndSwitchesWithoutStoringIt)
{
    QFile::remove(testkit::path("Config.ini"));
    restart();
    loadDbc();
    addPage();
    const auto& plot = addTile<DataGraphS>("GraphS");
    const auto texts = [&] {
        return QStringList{child<QAction>("actionOpenProject").text(), signalTree().topLevelItem(0)->child(0)->text(0),
                           child<QPushButton>("runButton").text(), book().tabText(0),
                           testkit::child<QPushButton>(plot, "m_refreshButton").text()};
    };
    EXPECT_EQ(texts(), (QStringList{"打开工程", "信号名称", "开始", "页面0", "刷新"}));

    trigger("English");
    EXPECT_TRUE(testkit::waitFor([&] {
        return texts() == QStringList{"open project", "Signal name", "Start", "Page0", "Refresh"};
    }));
    EXPECT_FALSE(QFile::exists(testkit::path("Config.ini")));
}

TEST_F(Workspace, AClosedDockComesBackThroughTheWindowsMenu)
{
    for (QDockWidget* dock : {&child<QDockWidget>("dbcDock"), &child<QDockWidget>("attributeDock")}) {
        testkit::click(testkit::child<QAbstractButton>(*dock, "qt_dockwidget_closebutton"));
        EXPECT_FALSE(dock->isVisible());
        const std::unique_ptr<QMenu> menu(window->createPopupMenu());
        ASSERT_TRUE(menu->actions().contains(dock->toggleViewAction()));
        dock->toggleViewAction()->trigger();
        EXPECT_TRUE(dock->isVisible());
    }
}

TEST_F(Workspace, TheAboutBoxShowsVersionAndLogoAndAllOfItsTexts)
{
    for (const auto& [language, expected] : {std::pair{"English", "Version:1.0.0.2"}, {"Chinese", "版本：1.0.0.2"}}) {
        trigger(language);
        QString version;
        dialogs.onNext<AboutDialog>([&](QDialog& dialog) {
            version = testkit::child<QLabel>(dialog, "versionLabel").text();
            EXPECT_FALSE(testkit::child<QLabel>(dialog, "logoLabel").pixmap(Qt::ReturnByValue).isNull());
            // Wider letters than those of the offscreen platform, as a desktop's fonts may have.
            for (QLabel* label : dialog.findChildren<QLabel*>())
                label->setFont(QFont(label->font().family(), 16));
            dialog.layout()->activate();
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                const QSize needed = label->hasHeightForWidth() ? QSize(label->minimumSizeHint().width(),
                                                                        label->heightForWidth(label->width()))
                                                                : label->sizeHint();
                EXPECT_EQ(label->size().expandedTo(needed), label->size()) << label->text().toStdString();
            }
            dialog.reject();
        });
        trigger("About");
        EXPECT_EQ(version, expected);
    }
}

} // namespace

TEST_F(Workspace, StartsMaximisedAndRestoredStandsWithinTheScreenInBothLanguages)
{
    for (const char* language : {"1", "0"}) {
        testkit::writeFile("Config.ini", QByteArray("[Language]\nValue=") + language + '\n');
        window.reset();
        window = std::make_unique<Grelmar>();
        window->showAtStart();
        EXPECT_TRUE(window->isMaximized());
        window->showNormal();
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window->frameGeometry())) << language;
        EXPECT_EQ(window->size(), area.size().shrunkBy(fanwick::frameAllowance())) << language;
    }
}
