#include "tarvelon/signals/graph/curvebuffer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr std::uint64_t kSecond = 1'000'000;
constexpr std::uint64_t kDay = 86'400 * kSecond;

TEST(CurveBuffer, StampsBecomeTimesInTheWindow)
{
    const struct {
        const char* what;
        std::vector<std::uint64_t> stamps;
        std::vector<double> times;
    } cases[] = {
        {"a repeated stamp is dropped", {kSecond, kSecond, 2 * kSecond}, {0, 1}},
        {"stamp 0 is no stamp", {0, 3 * kSecond, 4 * kSecond}, {0, 0, 1}},
        {"the window's end belongs to it", {kSecond, 3 * kSecond, 6 * kSecond}, {0, 2, 5}},
        {"scrolling keeps what fits", {kSecond, 3 * kSecond, 4 * kSecond, 8 * kSecond}, {0, 1, 5}},
        {"a longer gap restarts", {kSecond, 2 * kSecond, 7 * kSecond + 1, 8 * kSecond + 1}, {0, 1}},
        {"also one of 2^32 microseconds", {kSecond, 2 * kSecond + (1ull << 32)}, {0}},
        {"so does a step back", {5 * kSecond, 6 * kSecond, kSecond, 3 * kSecond}, {0, 2}},
        {"stamps stay microseconds across one day",
         {kDay - kSecond / 2, kDay - 1, kDay + 1, kDay + kSecond / 2},
         {0, 0.499999, 0.500001, 1}},
        {"and days later", {40 * kDay, 40 * kDay + kSecond / 2, 40 * kDay + 4 * kSecond}, {0, 0.5, 4}},
    };
    for (const auto& [what, stamps, times] : cases) {
        CurveBuffer buffer;
        for (const std::uint64_t stamp : stamps)
            buffer.add({.timeStamp = stamp}, 5);
        std::vector<double> found;
        for (const QPointF& point : buffer.points(5, 1000))
            found.push_back(point.x());
        EXPECT_EQ(found, times) << what;
    }
}

TEST(CurveBuffer, ItFollowsItsFirstChannelAndAShrinkingWindow)
{
    CurveBuffer buffer;
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(buffer.add({.value = double(n), .timeStamp = n * kSecond, .channel = 1}, 10));
        EXPECT_FALSE(buffer.add({.value = -1, .timeStamp = 7, .channel = 0}, 10));
    }
    EXPECT_FALSE(buffer.add({.value = INFINITY, .timeStamp = 10 * kSecond, .channel = 1}, 10));
    buffer.add({.value = 10, .timeStamp = 10 * kSecond, .channel = 1}, 1);
    EXPECT_EQ(buffer.points(1, 1000), (QVector<QPointF>{{0, 9}, {1, 10}}));
}

TEST(CurveBuffer, ThinningKeepsTheEndsAndEveryPeakAndHoldsStillWhileScrolling)
{
    CurveBuffer buffer;
    const auto valueOf = [](int n) { return n == 777 ? 9.0 : n == 778 ? -9.0 : std::sin(n); };
    const auto add = [&](int n) { buffer.add({.value = valueOf(n), .timeStamp = kSecond + 1000 * n}, 20); };
    for (int n = 0; n <= 20'000; ++n)
        add(n);
    const QVector<QPointF> thinned = buffer.points(20, 1000);
    EXPECT_LE(thinned.size(), 1002);
    EXPECT_TRUE(std::ranges::is_sorted(thinned, {}, &QPointF::x));
    for (const int kept : {0, 777, 778, 20'000})
        EXPECT_TRUE(thinned.contains({kept / 1000.0, valueOf(kept)})) << kept;

    for (int n = 20'001; n <= 20'007; ++n)
        add(n);
    EXPECT_TRUE(
        std::ranges::equal(buffer.points(20, 1000).mid(3, 900), thinned.mid(3, 900), {}, &QPointF::y, &QPointF::y));
}

} // namespace
