#include "testing/simulator/datalink.h"

#include <algorithm>

namespace sim {

namespace {
constexpr std::chrono::milliseconds kPause{20};
}

void DataLink::start(Role role, const Endpoint& local, std::vector<Endpoint> targets)
{
    stop();
    // Whatever the settings say, nothing leaves this computer.
    std::erase_if(targets, [](const Endpoint& target) { return !target.ip.starts_with("127."); });
    switch (role) {
    case Role::Udp: {
        const std::lock_guard lock(m_mutex);
        m_udpReceivers = targets;
        m_udpSession.emplace(Socket::udp(local), [this, followSender = targets.empty()](const SharedSocket& socket) {
            serveDatagrams(socket, followSender);
        });
        m_udpSocket = m_udpSession->socket();
        break;
    }
    case Role::TcpServer:
        m_server.emplace(Socket::listenTcp(local), [this](const SharedSocket& socket) { serveConnection(socket); });
        break;
    case Role::TcpClient:
        for (const Endpoint& target : targets)
            m_dialers.emplace_back([this, target, local](std::stop_token stop) { dial(target, local.ip, stop); });
        break;
    }
}

void DataLink::stop()
{
    dropConnections();
    m_server.reset();
    m_udpSession.reset();
    m_dialers.clear();
    const std::lock_guard lock(m_mutex);
    m_udpSocket.reset();
    m_udpReceivers.clear();
}

void DataLink::dial(const Endpoint& target, const std::string& localIp, std::stop_token stop)
{
    for (; !stop.stop_requested(); std::this_thread::sleep_for(kPause)) {
        const auto socket = std::make_shared<const Socket>(Socket::connectTcp(target, localIp));
        const std::stop_callback hangUp(stop, [&] { socket->shutdown(); });
        if (*socket)
            serveConnection(socket);
    }
}

void DataLink::serveConnection(const SharedSocket& socket)
{
    {
        const std::lock_guard lock(m_mutex);
        m_connections.push_back(socket);
    }
    Bytes received;
    std::uint8_t room[4096];
    while (const std::size_t size = socket->receive(room)) {
        while (m_stalled && !socket->hasEnded())
            std::this_thread::sleep_for(kPause);
        received.insert(received.end(), room, room + size);
        m_consumer(received);
    }
    const std::lock_guard lock(m_mutex);
    std::erase(m_connections, socket);
}

void DataLink::serveDatagrams(const SharedSocket& socket, bool followSender)
{
    while (std::optional<Datagram> datagram = socket->receiveFrom()) {
        if (followSender) {
            const std::lock_guard lock(m_mutex);
            m_udpReceivers = {datagram->sender};
        }
        m_consumer(datagram->bytes);
    }
}

void DataLink::send(std::span<const Bytes> packets)
{
    std::unique_lock lock(m_mutex);
    for (const Endpoint& receiver : m_udpReceivers) {
        for (const Bytes& packet : packets)
            m_udpSocket->sendTo(packet, receiver);
    }
    const std::vector<SharedSocket> connections = m_connections;
    lock.unlock();

    Bytes joined;
    for (const Bytes& packet : packets)
        joined.insert(joined.end(), packet.begin(), packet.end());
    for (const SharedSocket& connection : connections)
        connection->send(joined);
}

std::size_t DataLink::connectionCount() const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::count_if(m_connections, [](const SharedSocket& socket) { return !socket->hasEnded(); });
}

void DataLink::dropConnections()
{
    const std::lock_guard lock(m_mutex);
    for (const SharedSocket& connection : m_connections)
        connection->shutdown();
}

} // namespace sim
