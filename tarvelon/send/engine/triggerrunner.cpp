#include "tarvelon/send/engine/triggerrunner.h"

std::optional<FiredTrigger> TriggerRunner::test(const Ovix_CANFD_Data& frame) const
{
    const auto armed = m_armed.get();
    const auto result = armed ? evaluateTriggers(armed->set.groups, frame) : std::nullopt;
    if (!result)
        return std::nullopt;
    FiredTrigger fired{.pause = result->pause, .withdrawn = armed->withdrawal.get_token()};
    if (result->send)
        fired.sendList = armed->set.sendLists.value(result->group);
    return fired;
}

void TriggerRunner::replace(std::shared_ptr<Armed> armed)
{
    const auto previous = m_armed.get();
    m_armed.set(std::move(armed));
    if (previous)
        previous->withdrawal.request_stop();
}
