#include "widgets/my_label.h"

#include "testing/qtkit/qtkit.h"
#include "widgets/tests/pictures.h"

namespace {

TEST(RotatedLabel, StartsAtTheEndFromWhichItReads)
{
    for (const auto direction : {My_label::Direction::Downward, My_label::Direction::Upward}) {
        My_label label(nullptr, direction);
        label.resize(15, 200);
        const QSize emptyHint = label.sizeHint();
        label.setText("Coolant");
        EXPECT_EQ(label.sizeHint(), emptyHint);

        const QRect ink = inkOf(pictureOf(label));
        EXPECT_GT(ink.height(), 2 * ink.width());
        EXPECT_EQ(ink.center().y() < 100, direction == My_label::Direction::Downward);
    }
}

} // namespace
