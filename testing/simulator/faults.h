#pragma once

#include "testing/sockets/socket.h"

#include <limits>
#include <memory>

namespace sim {

enum class Fault {
    Refuse,         // the protocol's own "no"; for frames, an acknowledgement with the wrong count
    ShortReply,     // cut off before its content
    NoReply,        // costs the USB driver its 2 s time-out
    WrongCheckByte, // network only
    ForeignSender,  // network only: the right reply, from another address
};

inline constexpr int kAlways = std::numeric_limits<int>::max();

struct Occasion {
    int after = 0; // requests that still succeed first
    int times = 1;
    std::uint8_t reason = 0; // byte 3 of a refused offline command
};

struct PlannedFault {
    Fault fault;
    Occasion occasion;
    std::shared_ptr<const Bytes> reply; // sent in place of the adapter's own
};

/// The faults that wait for one kind of request, in turn.
class FaultPlan
{
public:
    void add(PlannedFault fault) { m_faults.push_back(std::move(fault)); }

    /// Counts one request and tells how it fails.
    std::optional<PlannedFault> next()
    {
        if (m_faults.empty() || m_faults.front().occasion.after-- > 0)
            return std::nullopt;
        PlannedFault fault = m_faults.front();
        if (--m_faults.front().occasion.times <= 0)
            m_faults.erase(m_faults.begin());
        return fault;
    }

private:
    std::vector<PlannedFault> m_faults;
};

} // namespace sim
