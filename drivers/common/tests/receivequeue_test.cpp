#include "drivers/common/receivequeue.h"

#include <gtest/gtest.h>

using namespace ovix;

TEST(ReceiveQueue, AFullQueueDropsItsOldest)
{
    ReceiveQueue queue;
    std::vector<ReceivedEntry> batch(1000);
    for (std::uint32_t id = 0; id < 1'002'000;) {
        for (ReceivedEntry& entry : batch)
            entry.id = id++;
        queue.push(batch);
    }
    EXPECT_EQ(queue.size(), 1'000'000u);
    ASSERT_EQ(queue.take(batch), batch.size());
    EXPECT_EQ(batch.front().id, 2000u);
}

TEST(ReceiveQueue, WritesOnlyTheFieldsThatAnEntryHas)
{
    ReceiveQueue queue;
    const ReceivedEntry entries[] = {{.id = 1, .length = 2, .channel = 3, .flags = 2, .data = {4, 5, 6}},
                                     {.id = 1, .length = 8, .error = 1, .flags = 2, .data = {9}, .timestamp = 7}};
    queue.push(entries);

    ReceivedEntry records[3];
    std::memset(records, 0xEE, sizeof records);
    ASSERT_EQ(queue.take(records), 2u);

    EXPECT_EQ(records[0].channel, 0xEE);
    EXPECT_EQ(Bytes(records[0].data, records[0].data + 3), (Bytes{4, 5, 0xEE}));
    EXPECT_EQ(records[1].id, 0xEEEEEEEE);
    EXPECT_EQ(records[1].flags, 0xEE);
    EXPECT_EQ(records[1].error, 1);
    EXPECT_EQ(records[1].timestamp, 7u);
}
