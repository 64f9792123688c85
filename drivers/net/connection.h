#pragma once

#include "drivers/common/network.h"
#include "drivers/net/packets.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace dorvex {

/// One TCP connection to an adapter. It lives on the transport's thread and keeps itself alive while it has work.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(asio::ip::tcp::socket socket, std::string peer, EntrySink sink);

    const std::string& peer() const { return m_peer; }

    /// Receives until the connection ends, for whatever reason, and then calls `onEnd`, once.
    void start(std::function<void()> onEnd);
    /// A packet that is not taken whole within a second ends the connection, which could not find the next one.
    void send(ByteView packet, std::function<void(bool taken)> done);
    void close();

private:
    using Clock = std::chrono::steady_clock;

    void receive();
    void sendUntil(Clock::time_point deadline, ByteView rest, std::function<void(bool)> done);

    asio::ip::tcp::socket m_socket;
    asio::steady_timer m_sendPause;
    const std::string m_peer;
    std::function<void()> m_onEnd;
    std::array<std::uint8_t, kReceiveSize> m_buffer{};
    PacketReader m_reader;
};

} // namespace dorvex
