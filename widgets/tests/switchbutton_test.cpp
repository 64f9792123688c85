#include "widgets/switchbutton.h"

#include "testing/qtkit/qtkit.h"

namespace {

class Switch : public testing::Test
{
protected:
    Switch()
    {
        QObject::connect(&button, &SwitchButton::checkedChanged, [this](bool on) { reports.push_back(on); });
    }

    void showAt(int width, int height)
    {
        button.setFixedSize(width, height);
        button.show();
    }

    int ticksToRest()
    {
        int ticks = 0;
        for (; button.isSliding() && ticks < 1000; ++ticks)
            button.updateValue();
        return ticks;
    }

    QColor colorAt(int x) { return button.grab().toImage().pixelColor(x, button.height() / 2); }

    SwitchButton button;
    std::vector<bool> reports;
};

TEST_F(Switch, APressReportsAndSlidesAndASecondOneReturns)
{
    showAt(40, 20);
    EXPECT_EQ(colorAt(10), QColor(100, 100, 100));
    testkit::click(button);
    ASSERT_TRUE(testkit::waitFor([&] { return !button.isSliding(); }));
    EXPECT_EQ(colorAt(10), QColor(154, 193, 13));
    EXPECT_EQ(colorAt(30), QColor(Qt::white));

    testkit::click(button);
    ticksToRest();
    EXPECT_EQ(button.sliderOffset(), 0);
    EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(Switch, EachStyleSlidesSilentlyToItsOwnEnd)
{
    const struct {
        SwitchButton::ButtonStyle style;
        int width, end, ticks;
    } cases[] = {
        {SwitchButton::ButtonStyle_Rect, 100, 50, 26},      {SwitchButton::ButtonStyle_CircleIn, 100, 70, 36},
        {SwitchButton::ButtonStyle_CircleOut, 100, 72, 37}, {SwitchButton::ButtonStyle_Image, 100, 0, 1},
        {SwitchButton::ButtonStyle_CircleIn, 45, 15, 16}, // narrower than the 50 ticks of a width
    };
    for (const auto& c : cases) {
        button.setLook({.buttonStyle = c.style});
        showAt(c.width, 30);
        button.setCheckedNoSignal(true);
        EXPECT_EQ(ticksToRest(), c.ticks) << c.style;
        EXPECT_EQ(button.sliderOffset(), c.end) << c.style;
        button.setState(false);
        ticksToRest();
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(Switch, AStateSetBeforeTheFirstLayoutEndsOnTheTrack)
{
    button.setState(true);
    showAt(35, 20);
    EXPECT_EQ(button.sliderOffset(), 15);
    ticksToRest();
    EXPECT_EQ(button.sliderOffset(), 15);
}

TEST_F(Switch, AReceiverCanPutItBack)
{
    showAt(40, 20);
    QObject::connect(&button, &SwitchButton::checkedChanged, [&] { button.setState(false); });
    testkit::click(button);
    ticksToRest();
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(button.sliderOffset(), 0);
}

TEST_F(Switch, SetCheckedReportsOnceAndDoesNotSlide)
{
    button.setChecked(true);
    button.setChecked(true);
    EXPECT_EQ(reports, std::vector{true});
    EXPECT_FALSE(button.isSliding());
}

} // namespace
