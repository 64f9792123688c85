#include "tarvelon/core/trigger.h"

#include <QRegularExpression>

namespace {

using Entry = TriggerSettingData;

bool identifierHolds(const Entry& entry, quint32 id)
{
    switch (entry.nOperation) {
    case Entry::And:
        return (id & entry.nOperationValue) == entry.Value;
    case Entry::Or:
        return (id | entry.nOperationValue) == entry.Value;
    case Entry::Xor:
        return (id ^ entry.nOperationValue) == entry.Value;
    case Entry::Plain:
        return id == entry.Value;
    default:
        return false;
    }
}

bool byteTestHolds(const DataCorre& test, const Ovix_CANFD_Data& frame)
{
    if (test.Digit >= frame.data.size())
        return false;
    const quint32 byte = frame.data[test.Digit];
    switch (test.Oper) {
    case DataCorre::Equal:
        return byte == test.Val;
    case DataCorre::Less:
        return byte < test.Val;
    case DataCorre::Greater:
        return byte > test.Val;
    default:
        return false;
    }
}

bool conditionHolds(const Entry& entry, const Ovix_CANFD_Data& frame)
{
    switch (entry.nFlage) {
    case Entry::Identifier:
        return identifierHolds(entry, frame.id());
    case Entry::Format:
        return entry.Value == quint32(frame.isRemote());
    case Entry::Type:
        return entry.Value == quint32(frame.isExtended());
    case Entry::Length:
        return entry.Value == frame.length;
    case Entry::DataBytes:
        return std::ranges::all_of(entry.listData, [&](const DataCorre& test) { return byteTestHolds(test, frame); });
    default:
        return false;
    }
}

/// The action entry of a group that fires, else null.
const Entry* firedAction(const TriggerGroup& group, const Ovix_CANFD_Data& frame)
{
    const Entry* action = nullptr;
    for (const Entry& entry : group) {
        if (entry.nFlage == Entry::Action && !action)
            action = &entry;
        else if (!conditionHolds(entry, frame))
            return nullptr;
    }
    return action;
}

} // namespace

std::optional<TriggerResult> DisposeConditon(const TriggerGroups& groups, const Ovix_CANFD_Data& frame)
{
    for (int index = 0; index < groups.size(); ++index) {
        const Entry* action = firedAction(groups[index], frame);
        if (action && action->nAction >= Entry::PauseDisplay && action->nAction <= Entry::SendAndPause)
            return TriggerResult{.group = index,
                                 .send = action->nAction != Entry::PauseDisplay,
                                 .pause = action->nAction != Entry::SendData};
    }
    return std::nullopt;
}

int channelOfTriggerText(const QString& text)
{
    static const QRegularExpression digits("[0-9]+");
    bool isNumber = false;
    const int channel = digits.match(text).captured().toInt(&isNumber);
    return isNumber ? channel : -1;
}

QMap<int, TriggerSet> triggerSetsByChannel(const TriggerGroups& groups, const TriggerSendLists& sendLists,
                                           const QList<QString>& channels, const QList<int>& rows)
{
    QMap<int, TriggerSet> sets;
    for (int i = 0; i < channels.size(); ++i) {
        const int channel = channelOfTriggerText(channels[i]);
        if (channel < 0 || groups.value(i).isEmpty())
            continue;
        TriggerSet& set = sets[channel];
        if (const auto list = sendLists.find(rows.value(i, -1)); list != sendLists.end())
            set.sendLists.insert(set.groups.size(), *list);
        set.groups.append(groups[i]);
    }
    return sets;
}
