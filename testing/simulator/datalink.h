#pragma once

#include "testing/sockets/server.h"

#include <mutex>

namespace sim {

/// The adapter's side of the three work modes, numbered as its settings store them. The PC takes the other side.
enum class Role : std::uint8_t { Udp = 1, TcpServer = 2, TcpClient = 3 };

/// The sockets over which a simulated network adapter exchanges frames.
class DataLink
{
public:
    /// Gets what has come from one peer so far, and removes what it has used.
    using Consumer = std::function<void(Bytes& received)>;

    explicit DataLink(Consumer consumer) : m_consumer(std::move(consumer)) {}
    ~DataLink() { stop(); }

    /// A TCP client keeps connecting to its targets. UDP sends to its targets or, without any, to the last sender.
    void start(Role role, const Endpoint& local, std::vector<Endpoint> targets);
    void stop();

    /// Sends to every peer. UDP makes a datagram of each packet; TCP joins them.
    void send(std::span<const Bytes> packets);
    std::size_t connectionCount() const;
    void dropConnections();
    void setStalled(bool stalled) { m_stalled = stalled; }

private:
    void serveConnection(const SharedSocket& socket);
    void serveDatagrams(const SharedSocket& socket, bool followSender);
    void dial(const Endpoint& target, const std::string& localIp, std::stop_token stop);

    const Consumer m_consumer;
    std::atomic<bool> m_stalled = false;

    mutable std::mutex m_mutex;
    std::vector<SharedSocket> m_connections;
    SharedSocket m_udpSocket;
    std::vector<Endpoint> m_udpReceivers;

    std::optional<Server> m_server;
    std::optional<Session> m_udpSession;
    std::vector<std::jthread> m_dialers;
};

} // namespace sim
