#include "tarvelon/core/feeds.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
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

TEST(LockedQueue, ALimitLiftedWhileElementsArriveCountsExactlyWhatGaveWay)
{
    constexpr int kElements = 200'000;
    constexpr int kBatch = 10;
    constexpr std::size_t kLimit = 1000;
    LockedQueue<int> queue(kLimit);
    std::atomic<int> pushed = 0;
    std::jthread producer([&] {
        std::array<int, kBatch> batch{};
        for (int first = 0; first < kElements; first += kBatch) {
            std::iota(batch.begin(), batch.end(), first);
            queue.push(batch);
            pushed = first + kBatch;
        }
    });
    while (pushed < kElements / 2)
        std::this_thread::yield();
    // From here on nothing gives way, and the count covers everything that did before.
    queue.setLimit(LockedQueue<int>::kUnlimited);
    const std::uint64_t dropped = queue.takeDropped();
    producer.join();

    const std::vector<int> kept = queue.snapshot();
    ASSERT_EQ(kept.size() + dropped, static_cast<std::size_t>(kElements));
    EXPECT_GE(dropped, kElements / 2 - kLimit);
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(static_cast<std::uint64_t>(kept[i]), dropped + i) << i;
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
