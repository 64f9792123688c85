#include "tarvelon/channel/tests/channelfixture.h"
#include "tarvelon/charging/gbt27931widget.h"
#include "testing/charging/chargingsession.h"

#include <QLineEdit>

namespace {

class ChannelCharging : public ChannelWindowTest
{
protected:
    static QString text(const QWidget& view, const QString& name)
    {
        return testkit::child<QLineEdit>(view, "m_pLineEdit" + name).text();
    }

    static bool shows(const QWidget& view, const QString& name, const QString& expected)
    {
        return testkit::waitFor([&] { return text(view, name) == expected; });
    }

    /// The windows that a press of the "Charge" button adds.
    static QWidgetList pressCharge(ChannelWidget& owner)
    {
        const QWidgetList before = QApplication::topLevelWidgets();
        testkit::child<QAction>(owner, "Charge").trigger();
        QWidgetList added;
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (qobject_cast<GBT27931Widget*>(candidate) && !before.contains(candidate))
                added << candidate;
        }
        return added;
    }
};

TEST_F(ChannelCharging, OpensOneWindowAtATimeAndEachStartsEmpty)
{
    const QPointer<QWidget> first = pressCharge(*window).value(0);
    ASSERT_TRUE(first && first->isVisible());
    EXPECT_TRUE(pressCharge(*window).isEmpty());
    receive({sim::Frame::classic(0x1826F456, {1, 1, 0})});
    EXPECT_TRUE(shows(*first, "ProtocolVer", "V1.1"));

    first->close();
    ASSERT_TRUE(testkit::waitFor([&] { return !first; }));
    FrameFeed& feed = pipeline().toolFeeds.chargingFeed;
    EXPECT_FALSE(feed.open);
    feed.frames.push({.idWord = 0x1826F456, .length = 3});

    const QWidget* second = pressCharge(*window).value(0);
    ASSERT_TRUE(second);
    receive(sim::fromCharger(0x1D00, {1, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_TRUE(shows(*second, "ChargeSN", "7"));
    EXPECT_EQ(text(*second, "ProtocolVer"), "");
}

TEST_F(ChannelCharging, EachChannelShowsItsOwnTraffic)
{
    ChannelWidget otherWindow(0);
    const QWidget* view = pressCharge(*window).value(0);
    const QWidget* otherView = pressCharge(otherWindow).value(0);
    ASSERT_TRUE(view && otherView);
    adapter.inject(kChannel, sim::fromCharger(0x2600, {1, 1, 0}));
    adapter.inject(0, sim::fromCharger(0x1D00, {1, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_TRUE(shows(*view, "ProtocolVer", "V1.1"));
    EXPECT_TRUE(shows(*otherView, "ChargeSN", "7"));
    EXPECT_EQ(text(*view, "ChargeSN"), "");
    EXPECT_EQ(text(*otherView, "ProtocolVer"), "");
}

TEST_F(ChannelCharging, FollowsTheSimulatedSessionAndGoesWithItsChannel)
{
    const QPointer<QWidget> view = pressCharge(*window).value(0);
    ASSERT_TRUE(view);
    bus.attach<sim::ChargingSession>(std::chrono::milliseconds(5));
    EXPECT_TRUE(shows(*view, "VIN", "LDEM0EV12P0000042"));
    EXPECT_TRUE(shows(*view, "OutputEnergy", "24.6"));
    window.reset();
    EXPECT_FALSE(view);
}

TEST_F(ChannelCharging, TheMergeWindowsViewFollowsTheSessionOfItsChannels)
{
    ChannelWidget merged(kMergeWindowKind);
    merged.show();
    const QPointer<QWidget> view = pressCharge(merged).value(0);
    ASSERT_TRUE(view);
    bus.attach<sim::ChargingSession>(std::chrono::milliseconds(5));
    EXPECT_TRUE(shows(*view, "VIN", "LDEM0EV12P0000042"));
    EXPECT_TRUE(shows(*view, "OutputEnergy", "24.6"));
}

} // namespace
