#pragma once

#include "tarvelon/core/guarded.h"
#include "tarvelon/core/trigger.h"

#include <memory>
#include <stop_token>

/// What a frame has set off.
struct FiredTrigger {
    bool pause = false;
    std::vector<TaskData> sendList;
    std::stop_token withdrawn; ///< stops when the triggers are replaced or switched off
};

/// The triggers in force on one channel. The GUI thread replaces them while other threads test frames.
class TriggerRunner
{
public:
    void arm(TriggerSet set) { replace(std::make_shared<Armed>(Armed{std::move(set)})); }
    void disarm() { replace(nullptr); }

    std::optional<FiredTrigger> test(const Ovix_CANFD_Data& frame) const;

private:
    struct Armed {
        const TriggerSet set;
        std::stop_source withdrawal;
    };

    void replace(std::shared_ptr<Armed> armed);

    Guarded<std::shared_ptr<Armed>> m_armed;
};
