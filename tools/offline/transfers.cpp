#include "tools/offline/transfers.h"

#include "tools/offline/offlineadapter.h"

namespace offline {
namespace {

Outcome stopped(Outcome outcome, Failure failure)
{
    outcome.failure = failure;
    return outcome;
}

Outcome thenSetModes(Outcome outcome, OfflineAdapter& adapter, const Modes& wanted)
{
    if (adapter.writeModes(wanted))
        outcome.modes = wanted;
    else
        outcome.failure = Failure::Other;
    return outcome;
}

} // namespace

Outcome readModes(OfflineAdapter& adapter, const Modes& modes)
{
    if (const auto reported = adapter.readModes())
        return {.modes = *reported, .modesWereRead = true};
    return stopped({modes}, Failure::ModesUnread);
}

Outcome writeModes(OfflineAdapter& adapter, const Modes& modes, const Modes& wanted)
{
    return thenSetModes({modes}, adapter, wanted);
}

Outcome readStore(OfflineAdapter& adapter, const Modes& modes, int channelCount)
{
    Outcome outcome = readModes(adapter, modes);
    const Modes stored = outcome.modes;
    if (!outcome.failure && stored.offline)
        outcome = thenSetModes(outcome, adapter, {.sendType = stored.sendType});
    if (outcome.failure)
        return outcome;

    for (int channel = 0; channel < channelCount; ++channel) {
        const auto param = adapter.readChannel(channel);
        if (!param)
            return stopped(outcome, Failure::Other);
        outcome.params.push_back(*param);
    }
    outcome.tasks = adapter.readList();
    if (!outcome.tasks)
        return stopped(outcome, Failure::ListUnread);
    return stored.offline ? thenSetModes(outcome, adapter, {.offline = true, .sendType = stored.sendType}) : outcome;
}

Outcome writeStore(OfflineAdapter& adapter, const Modes& modes, const std::vector<Ovix_CANParam>& params,
                   const std::vector<TaskData>& tasks, int sendType)
{
    const Outcome outcome{modes};
    for (int channel = 0; const Ovix_CANParam& param : params) {
        if (const auto refusal = adapter.writeChannel(channel++, param))
            return stopped(outcome, refusal == Refusal::ChannelNumber ? Failure::ChannelNumber : Failure::Other);
    }
    if (const auto refusal = adapter.writeList(tasks)) {
        if (refusal == Refusal::FrameNumber)
            return stopped(outcome, Failure::FrameNumber);
        return stopped(outcome, refusal == Refusal::FrameTotal ? Failure::FrameTotal : Failure::Other);
    }
    return modes.offline ? thenSetModes(outcome, adapter, {.offline = true, .sendType = sendType}) : outcome;
}

} // namespace offline
