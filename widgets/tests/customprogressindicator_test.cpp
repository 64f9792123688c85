#include "widgets/customprogressindicator.h"

#include "testing/qtkit/qtkit.h"
#include "widgets/tests/pictures.h"

namespace {

TEST(Spinner, ShowsAndTurnsOnlyWhileItRuns)
{
    CustomProgressIndicator spinner;
    spinner.resize(40, 40);
    spinner.setAnimationDelay(5);
    EXPECT_FALSE(spinner.isAnimated());
    EXPECT_TRUE(inkOf(pictureOf(spinner)).isEmpty());

    spinner.startAnimation();
    const QImage first = pictureOf(spinner);
    EXPECT_EQ(first.pixelColor(19, 6), QColor(Qt::gray));
    ASSERT_TRUE(testkit::waitFor([&] { return pictureOf(spinner) != first; }));
    spinner.startAnimation();
    EXPECT_EQ(pictureOf(spinner), first);

    spinner.stopAnimation();
    EXPECT_TRUE(inkOf(pictureOf(spinner)).isEmpty());
    spinner.setDisplayedWhenStopped(true);
    EXPECT_EQ(pictureOf(spinner), first);
}

TEST(Spinner, ShowsProgressAndStopsAtTheEnd)
{
    CustomProgressIndicator spinner;
    spinner.resize(40, 40);
    spinner.startAnimation();
    const QImage plain = pictureOf(spinner);
    spinner.onProgress(50);
    EXPECT_NE(pictureOf(spinner), plain);
    spinner.onProgress(100);
    EXPECT_EQ(pictureOf(spinner), plain);
    EXPECT_FALSE(spinner.isAnimated());
}

} // namespace
