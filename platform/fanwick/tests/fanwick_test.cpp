#include "platform/fanwick/colors.h"
#include "platform/fanwick/fancydialog.h"
#include "platform/fanwick/fancytabwidget.h"
#include "platform/fanwick/fancywindow.h"
#include "platform/fanwick/modemanager.h"
#include "testing/qtkit/qtkit.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

void drag(QWidget& window, const QPoint& from, const QPoint& by)
{
    QWidget* target = window.childAt(from);
    const QPoint start = window.mapToGlobal(from);
    const auto send = [target](QEvent::Type type, const QPoint& at) {
        QMouseEvent event(type, target->mapFromGlobal(at), at, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, start);
    send(QEvent::MouseMove, start + by);
    send(QEvent::MouseButtonRelease, start + by);
}

} // namespace

TEST(FancyWindow, MovesResizesAndObeysItsButtons)
{
    FancyWindow window;
    window.setCentralWidget(new FancyTabWidget);
    window.setMinimumSize(300, 200);
    window.setGeometry(100, 100, 400, 300);
    window.show();

    // A window manager takes drags over and follows the pointer itself, not events sent to the window.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        drag(window, {100, 15}, {20, 30});
        EXPECT_EQ(window.geometry(), QRect(120, 130, 400, 300));
        drag(window, {399, 299}, {50, 10});
        EXPECT_EQ(window.geometry(), QRect(120, 130, 450, 310));
        drag(window, {0, 150}, {400, 0});
        EXPECT_EQ(window.geometry(), QRect(270, 130, 300, 310)) << "stops at the minimum, its right edge in place";
    }

    auto& maximize = testkit::child<QToolButton>(window, "maximizeButton");
    testkit::click(maximize);
    EXPECT_TRUE(window.isMaximized());
    testkit::click(maximize);
    EXPECT_FALSE(window.isMaximized());
    testkit::click(testkit::child<QToolButton>(window, "minimizeButton"));
    EXPECT_TRUE(window.isMinimized());
    testkit::click(testkit::child<QToolButton>(window, "closeButton"));
    EXPECT_FALSE(window.isVisible());
}

TEST(FancyTabWidget, TabsFollowTheirActionsAndPagesHide)
{
    FancyTabWidget tabs;
    IMode mode;
    mode.setWidget(new QWidget);
    ModeManager(&tabs).objectAdded(&mode);
    QAction action;
    tabs.tabBar()->addAction(&action, 0);
    tabs.tabBar()->setActionText(&action, "Open device");
    tabs.show();

    FancyTab& tab = *tabs.tabBar()->tabButton(&action);
    QSignalSpy triggered(&action, &QAction::triggered);
    testkit::click(tab);
    action.setEnabled(false);
    testkit::click(tab);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(tab.text(), "Open device");

    EXPECT_TRUE(mode.widget()->isVisible());
    tabs.setTabContentVisible(0, false);
    EXPECT_FALSE(mode.widget()->isVisible());
}

TEST(FancyWindow, ClearsTheHighlightOfAButtonThatThePointerLeftUnnoticed)
{
    FancyWindow window;
    window.show();
    auto& button = testkit::child<QToolButton>(window, "maximizeButton");
    QCursor::setPos(window.geometry().bottomLeft());
    button.setAttribute(Qt::WA_UnderMouse);

    FancyDialog dialog;
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(testkit::waitFor([&] { return !button.underMouse(); }));
}

TEST(FancyDialog, KeepsItsClientSizeAndTheWindowManager)
{
    FancyDialog dialog;
    dialog.setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint);
    dialog.setFixedSize(350, 180);
    dialog.show();
    EXPECT_EQ(dialog.getCenterWidget()->size(), QSize(350, 180));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));

    QSignalSpy rejected(&dialog, &QDialog::rejected);
    testkit::click(testkit::child<QToolButton>(dialog, "closeButton"));
    EXPECT_EQ(rejected.count(), 1);
}

// Shows the fault only under a window manager (SUITE_PLATFORM=xcb): it places a frameless window that Qt has not
// placed, and Qt then believes it stands at the screen's corner.
TEST(FancyDialog, OpensCentredOnItsOwnerWhereQtBelievesItIs)
{
    QWidget owner;
    owner.setGeometry(60, 50, 600, 450);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    for (QWidget* parent : {&owner, static_cast<QWidget*>(nullptr)}) {
        FancyDialog dialog(parent);
        dialog.setFixedSize(320, 200);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Takes in what the window manager said about the window.
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        const QPoint centre = parent ? owner.frameGeometry().center() : dialog.screen()->availableGeometry().center();
        const QPoint offset = dialog.frameGeometry().center() - centre;
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
    }
}

TEST(Colors, ArgbTextsInTheirUsualSpellings)
{
    EXPECT_EQ(fanwick::argbToColor("#640064C8"), QColor(0, 100, 200, 100));
    EXPECT_EQ(fanwick::argbToColor("0xffffff"), QColor(Qt::white));
    for (const char* bad : {"", "red", "#12345"})
        EXPECT_FALSE(fanwick::argbToColor(bad).isValid()) << bad;
}
