#pragma once

#include "drivers/common/configpacket.h"
#include "drivers/common/network.h"

#include <chrono>
#include <functional>
#include <stop_token>

namespace ovix::config {

using Clock = std::chrono::steady_clock;

struct Datagram {
    ByteView bytes; // lasts until the next receive
    Address sender;
};

/// How long a reply is awaited.
struct Patience {
    int polls;
    std::chrono::milliseconds interval;
};

inline constexpr Patience kReadPatience{10, std::chrono::milliseconds(11)};

/// Tells which senders may answer a request to this address.
class Addressee
{
public:
    explicit Addressee(const Address& address) : m_address(address), m_anyone(isBroadcast(address)) {}

    bool is(const Address& sender) const { return m_anyone || sender == m_address; }

private:
    Address m_address;
    bool m_anyone;
};

/// A UDP socket for the configuration protocol, used by one thread at a time.
class Socket
{
public:
    /// Returns 0, -1 when there is no socket to be had, or the system's error number.
    int open(const Address& localAddress = Address::any(), std::uint16_t localPort = 0);
    void close() { m_sockets.clear(); }
    bool isOpen() const { return !m_sockets.empty(); }

    bool send(ByteView request, const Address& adapter);
    /// A deadline that has passed still takes a datagram that is waiting.
    std::optional<Datagram> receive(Clock::time_point deadline, std::stop_token stop = {});
    /// Hands over every datagram until the handler returns true.
    void await(Patience patience, const std::function<bool(const Datagram&)>& handler);

private:
    static constexpr std::size_t kMaxDatagramSize = 1024;

    std::optional<Datagram> takeWaiting();
    void waitForDatagram(Clock::time_point deadline, std::stop_token stop);

    asio::io_context m_io;
    std::vector<asio::ip::udp::socket> m_sockets; // the one that sends, then its broadcast listeners
    std::array<std::uint8_t, kMaxDatagramSize> m_buffer{};
};

} // namespace ovix::config
