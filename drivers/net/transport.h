#pragma once

#include "drivers/net/packets.h"

#include <memory>
#include <string>

namespace dorvex {

struct TransportEvents {
    EntrySink onEntries;
    std::function<void(const std::string& address)> onClientAccepted;
};

/// Carries packets to and from one device in one work mode. Its events come from a thread of its own.
class Transport
{
public:
    /// Null when the mode is unknown, an address is malformed, or binding or connecting fails.
    static std::shared_ptr<Transport> open(const IP_Info& addresses, TransportEvents events);
    virtual ~Transport() = default;

    /// True when at least one peer took the whole packet. One caller at a time.
    virtual bool send(ByteView packet) = 0;
    /// The addresses at the other end of the present TCP connections.
    virtual std::vector<std::string> peers() const = 0;
    /// Closes every socket, fails a waiting send and ends the thread.
    virtual void close() = 0;
};

} // namespace dorvex
