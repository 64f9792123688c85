#include "grelmar/shell/grelmar.h"
#include "grelmar/tiles/curve/curvehistory.h"
#include "grelmar/tiles/curve/curvetile.h"
#include "grelmar/tiles/plot/plotarea.h"
#include "testing/chartkit/chartkit.h"
#include "testing/feed/feedpeer.h"
#include "testing/qtkit/qtkit.h"

#include <set>

namespace {

struct Arrivals {
    const char* what;
    std::vector<double> numbers;
    quint64 sent = 0;
    quint64 lost = 0;
    quint64 disorder = 0;
};

TEST(FrameNumbers, CountsEveryNumberThatDidNotArriveOnceAndInOrder)
{
    const Arrivals table[] = {
        {"all", {0, 1, 2, 3}, 4, 0, 0},
        {"none", {}, 3, 3, 0},
        {"not the first", {1, 2, 3}, 4, 1, 0},
        {"not the last ones", {0, 1, 2}, 5, 2, 0},
        {"a gap", {0, 1, 4, 5}, 6, 2, 0},
        {"a repeat", {0, 1, 1, 2}, 3, 0, 1},
        {"a swap", {0, 2, 1, 3}, 4, 1, 1},
        {"no number", {0, 1, 1.5, 2}, 3, 0, 1},
        {"more than were sent", {0, 1, 2, 3, 4}, 3, 0, 0},
    };
    for (const Arrivals& row : table) {
        chartkit::FrameNumbers numbers;
        for (const double number : row.numbers)
            numbers.note(number);
        EXPECT_EQ(numbers.lost(row.sent), row.lost) << row.what;
        EXPECT_EQ(numbers.disorder(), row.disorder) << row.what;
    }
}

/// Numbers of the frames that the feed leaves out on the way to Grelda.
class Dropped : public ::testing::TestWithParam<std::set<quint32>>
{
};

// More frames than a curve keeps, so that a count of the plot's points would show a loss where there is none.
TEST_P(Dropped, ShowAsLostOnTheWayThroughGreldaToItsPlotTile)
{
    constexpr quint32 kSent = kCurveHistory + 2'000;
    constexpr quint32 kBatch = 5'000; // well below what Grelda's ring holds
    const std::set<quint32>& dropped = GetParam();

    testkit::FeedPeer analyser;
    const auto window = chartkit::openDashboard(analyser.port());
    analyser.waitForClient();
    const chartkit::FrameNumbers numbers(chartkit::plotTile(*window));

    quint64 forwarded = 0;
    for (quint32 first = 0; first < kSent; first += kBatch) {
        QByteArray packets;
        for (quint32 number = first; number < std::min(kSent, first + kBatch); ++number) {
            if (dropped.contains(number))
                continue;
            const auto payload = chartkit::numberedPayload(number);
            packets +=
                testkit::FeedRecord{chartkit::kMessageId, QByteArray(reinterpret_cast<const char*>(payload.data()),
                                                                     qsizetype(payload.size()))}
                    .packet();
            ++forwarded;
        }
        analyser.send(packets);
        ASSERT_TRUE(testkit::waitFor([&] { return numbers.arrived() == forwarded; })) << numbers.arrived();
    }

    EXPECT_EQ(numbers.lost(kSent), dropped.size());
    EXPECT_EQ(numbers.disorder(), 0U);
    EXPECT_EQ(testkit::child<PlotArea>(*window).pointCount(), kCurveHistory);
}

INSTANTIATE_TEST_SUITE_P(Frames, Dropped,
                         ::testing::Values(std::set<quint32>{},
                                           std::set<quint32>{0, 7, 1000, 1001, 1002, 150'000, kCurveHistory + 1'999}));

} // namespace
