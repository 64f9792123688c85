#include "tarvelon/channel/toolwindows.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

struct Placement {
    const char* name;
    /// The window that the tool window is opened from; the screen is 800 x 600.
    QRect owner;
    QSize window;
    bool frameless = false;
};

const Placement kPlacements[] = {
    {"inside", {100, 100, 500, 400}, {200, 100}},
    {"frameless", {100, 100, 500, 400}, {200, 100}, true},
    {"overTheBottomRightEdge", {500, 400, 500, 400}, {300, 250}},
    {"overTheTopEdge", {150, -250, 500, 400}, {300, 250}},
    {"largerThanTheScreen", {0, 0, 800, 600}, {1040, 700}},
};

class ToolWindowPlacement : public testing::TestWithParam<Placement>
{
};

TEST_P(ToolWindowPlacement, OpensOnTheScreenAsNearTheCentreOfItsOwnerAsItCan)
{
    const Placement& placement = GetParam();
    QWidget owner;
    owner.setGeometry(placement.owner);
    QWidget tool;
    tool.setWindowFlag(Qt::FramelessWindowHint, placement.frameless);
    tool.setMinimumSize(100, 100);
    tool.resize(placement.window);

    placeToolWindow(tool, owner);
    tool.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = tool.frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    const QPoint centre = owner.frameGeometry().center();
    const QPoint nearest(std::clamp(centre.x(), area.left() + frame.width() / 2, area.right() - frame.width() / 2),
                         std::clamp(centre.y(), area.top() + frame.height() / 2, area.bottom() - frame.height() / 2));
    // Until the window manager has drawn a frame, its size is a guess.
    const QPoint slack = placement.frameless ? QPoint(1, 1) : QPoint(16, 40);
    EXPECT_LE(std::abs(frame.center().x() - nearest.x()), slack.x());
    EXPECT_LE(std::abs(frame.center().y() - nearest.y()), slack.y());
}

INSTANTIATE_TEST_SUITE_P(, ToolWindowPlacement, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
