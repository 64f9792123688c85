#include "tarvelon/core/feeds.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

using namespace std::chrono_literals;

TEST(LockedQueue, TakingFromAnEmptyQueueGivesNothing)
{
    LockedQueue<int> queue;
    queue.popFront();
    EXPECT_FALSE(queue.front());
    EXPECT_FALSE(queue.takeFront());
    EXPECT_TRUE(queue.waitAndTakeAll({}, 1ms).empty());
}

TEST(LockedQueue, HandsOverEveryElementInOrderUntilStopped)
{
    LockedQueue<int> queue;
    std::vector<int> sent(20000), taken;
    std::iota(sent.begin(), sent.end(), 0);
    {
        std::jthread consumer([&](std::stop_token stop) {
            for (auto batch = queue.waitAndTakeAll(stop); !batch.empty(); batch = queue.waitAndTakeAll(stop))
                taken.insert(taken.end(), batch.begin(), batch.end());
        });
        for (std::size_t i = 0; i < sent.size(); i += 10)
            queue.push(std::span(sent).subspan(i, 10));
    }
    EXPECT_EQ(taken, sent);
}

TEST(LockedQueue, WaitsForAMatchAndLeavesTheRest)
{
    LockedQueue<int> queue;
    std::jthread producer([&] { queue.push(std::vector{1, 4, 3, 6}); });
    EXPECT_EQ(queue.waitAndTakeFirst({}, 1h, [](int n) { return n % 2 == 0; }), 4);
    EXPECT_EQ(queue.snapshot(), (std::vector{1, 3, 6}));
    EXPECT_FALSE(queue.waitAndTakeFirst({}, 1ms, [](int n) { return n == 9; }));
}

TEST(LockedQueue, ALimitKeepsTheNewestAndCountsWhatGaveWay)
{
    LockedQueue<int> queue(3);
    queue.push(std::vector{1, 2});
    queue.push(std::vector{3, 4, 5, 6, 7});
    EXPECT_EQ(queue.snapshot(), (std::vector{5, 6, 7}));
    queue.setLimit(2);
    EXPECT_EQ(queue.snapshot(), (std::vector{6, 7}));
    EXPECT_EQ(queue.takeDropped(), 5u);
    EXPECT_EQ(queue.takeDropped(), 0u);

    queue.setLimit(LockedQueue<int>::kUnlimited);
    queue.push(std::vector(10, 8));
    EXPECT_EQ(queue.size(), 12);
    EXPECT_EQ(queue.takeDropped(), 0u);
}

TEST(ChannelFeedHub, KeepsTheLatestFramesOfEachChannel)
{
    ChannelFeedHub hub;
    for (std::uint32_t id = 0; id <= ChannelQueue::kLimit; ++id)
        hub.push(7, Ovix_CANFD_Data{.idWord = id});
    hub.push(8, Ovix_CANFD_Data{});
    EXPECT_EQ(hub.queue(7)->size(), 2000);
    EXPECT_EQ(hub.queue(7)->front()->id(), 1u);
    EXPECT_EQ(hub.queue(0)->size(), 0);
    EXPECT_EQ(hub.queue(8), nullptr);
}
