#pragma once

#include "drivers/common/network.h"
#include "drivers/net/transport.h"

namespace dorvex {

/// The sockets of one work mode. Apart from peers(), everything runs on the transport's thread.
class Link
{
public:
    /// Called exactly once, also when the link is closed meanwhile.
    using Done = std::function<void(bool succeeded)>;

    virtual ~Link() = default;

    virtual void open(Done done) = 0;
    /// The packet must last until `done` is called.
    virtual void send(ByteView packet, Done done) = 0;
    /// Leaves nothing that would keep the thread running.
    virtual void close() = 0;
    virtual std::vector<std::string> peers() const { return {}; }
};

/// Null for an unknown mode or a malformed address.
std::unique_ptr<Link> makeLink(asio::io_context& io, const IP_Info& addresses, TransportEvents events);

std::optional<Address> localAddress(const IP_Info& addresses);
std::optional<Address> destinationAddress(const IP_Info& addresses);

} // namespace dorvex
