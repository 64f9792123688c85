#pragma once

#include "tools/offline/records.h"

#include <vector>

// The command sequences behind the window's buttons and switches. Each blocks until it is through, some 10 ms a
// command, and stops at its first failure. `modes` is what the adapter had before.
namespace offline {

class OfflineAdapter;

enum class Failure { ChannelNumber, FrameNumber, FrameTotal, ModesUnread, ListUnread, Other };

/// What a transfer learnt, as far as it got.
struct Outcome {
    Modes modes; ///< what the adapter last reported or accepted
    bool modesWereRead = false;
    std::vector<Ovix_CANParam> params; ///< from channel 0 on
    std::optional<std::vector<TaskData>> tasks;
    std::optional<Failure> failure;
};

Outcome readModes(OfflineAdapter& adapter, const Modes& modes);
Outcome writeModes(OfflineAdapter& adapter, const Modes& modes, const Modes& wanted);

/// The modes, the channels' parameters and the list. Offline mode is paused meanwhile, and stays off after a failure.
Outcome readStore(OfflineAdapter& adapter, const Modes& modes, int channelCount);
/// The channels' parameters and the list. Offline mode, if it is on, is then set anew with this send type.
Outcome writeStore(OfflineAdapter& adapter, const Modes& modes, const std::vector<Ovix_CANParam>& params,
                   const std::vector<TaskData>& tasks, int sendType);

} // namespace offline
