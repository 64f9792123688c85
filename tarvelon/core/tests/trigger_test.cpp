#include "tarvelon/core/trigger.h"

#include <gtest/gtest.h>

namespace {

using Entry = TriggerSettingData;

Entry identifier(int operation, quint32 value, quint32 mask = 0)
{
    return {.nFlage = Entry::Identifier, .nOperation = operation, .Value = value, .nOperationValue = mask};
}

Entry bytes(const QList<DataCorre>& tests)
{
    return {.nFlage = Entry::DataBytes, .listData = tests};
}

Entry action(int effect)
{
    return {.nFlage = Entry::Action, .nAction = effect};
}

const Ovix_CANFD_Data kFrame{.idWord = 0x123 | ovix::ExtendedBit, .length = 2, .data = {0x0F, 0x21}};

} // namespace

TEST(Trigger, Conditions)
{
    const std::pair<Entry, bool> cases[] = {
        {identifier(Entry::Plain, 0x123), true},
        {identifier(Entry::Plain, 0x124), false},
        {identifier(Entry::And, 0x120, 0x7F0), true},
        {identifier(Entry::And, 0x220, 0x7F0), false},
        {identifier(Entry::Or, 0x12F, 0x00F), true},
        {identifier(Entry::Xor, 0x12C, 0x00F), true},
        {identifier(0, 0x123, 0x7FF), false},
        {{.nFlage = Entry::Format, .Value = 0}, true},
        {{.nFlage = Entry::Format, .Value = 1}, false},
        {{.nFlage = Entry::Type, .Value = 1}, true},
        {{.nFlage = Entry::Length, .Value = 2}, true},
        {{.nFlage = Entry::Length, .Value = 8}, false},
        {bytes({}), true},
        {bytes({{0, DataCorre::Less, 0x10}, {1, DataCorre::Greater, 0x20}, {63, DataCorre::Equal, 0}}), true},
        {bytes({{0, DataCorre::Equal, 0x0F}, {1, DataCorre::Greater, 0x21}}), false},
        {bytes({{0, DataCorre::Less, 0x0F}}), false},
        {bytes({{0, 3, 0x0F}}), false},
        {bytes({{64, DataCorre::Less, 0xFF}}), false},
        {{.nFlage = 7}, false},
        {action(Entry::PauseDisplay), false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(DisposeConditon({{row.first, action(Entry::SendData)}}, kFrame).has_value(), row.second)
            << "case " << &row - cases;
}

TEST(Trigger, TheFirstFiringGroupDecidesWhateverItsIndex)
{
    TriggerGroups groups;
    for (int i = 0; i < 300; ++i)
        groups.append({identifier(Entry::Plain, 0x123)}); // no action
    groups.append({action(Entry::SendData)});
    groups.append({action(Entry::SendAndPause)});
    EXPECT_EQ(DisposeConditon(groups, kFrame), (TriggerResult{.group = 300, .send = true, .pause = false}));
    EXPECT_EQ(DisposeConditon({{action(Entry::PauseDisplay)}}, kFrame), (TriggerResult{.pause = true}));
}

TEST(Trigger, RowsAreSortedByChannelWithTheirSendLists)
{
    const TriggerGroup group{action(Entry::SendData)};
    const auto sets = triggerSetsByChannel({group, {}, group, group, group}, {{5, {{.id = 0x55}}}},
                                           {"Channel 1", "Channel 0", "通道 1", "none", "3"}, {0, 1, 5, 6, 7});
    EXPECT_EQ(sets.keys(), (QList<int>{1, 3}));
    EXPECT_EQ(sets[1].groups.size(), 2);
    EXPECT_EQ(sets[1].sendLists, (TriggerSendLists{{1, {{.id = 0x55}}}}));
}
