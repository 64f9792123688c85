// Blocking sockets for the simulated adapters. They share nothing with the drivers' sockets.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

struct Endpoint {
    std::string ip;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

struct Datagram {
    Bytes bytes;
    Endpoint sender;
};

/// A factory that fails returns a socket that tests false.
class Socket
{
public:
    Socket() = default;
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    static Socket udp(const Endpoint& local);
    static Socket listenTcp(const Endpoint& local);
    static Socket connectTcp(const Endpoint& remote, const std::string& localIp);
    /// Local names need no file and belong to the process's network, so private networks keep them apart.
    static Socket listenLocal(const std::string& name);
    static Socket connectLocal(const std::string& name);

    explicit operator bool() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

    Socket accept() const;
    /// Sends everything, or ends the connection.
    bool send(ByteView bytes) const;
    /// Returns 0 when the connection has ended.
    std::size_t receive(std::span<std::uint8_t> room) const;
    bool sendTo(ByteView bytes, const Endpoint& receiver) const;
    std::optional<Datagram> receiveFrom() const;

    bool hasEnded() const;
    /// Ends the connection and wakes every thread that waits on the socket.
    void shutdown() const;

private:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    static Socket create(int family, int type);

    int m_descriptor = -1;
};

} // namespace sim
