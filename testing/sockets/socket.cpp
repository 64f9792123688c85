#include "testing/sockets/socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace sim {

namespace {

constexpr int kBacklog = 32;
constexpr std::size_t kMaxDatagramSize = 4096;
// A peer that has stopped reading must not hold up the bus for ever.
constexpr timeval kSendTimeout{30, 0};

sockaddr_in inetAddress(const Endpoint& endpoint)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endpoint.port)};
    inet_pton(AF_INET, endpoint.ip.c_str(), &address.sin_addr);
    return address;
}

sockaddr_un localAddress(const std::string& name)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    return address;
}

template <typename Address>
bool bindTo(const Socket& socket, const Address& address)
{
    return ::bind(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

template <typename Address>
bool connectTo(const Socket& socket, const Address& address)
{
    return ::connect(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

template <typename Call>
auto uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

void setOptions(int descriptor)
{
    // Each kind of socket refuses the options that it does not have.
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

} // namespace

Socket::Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

Socket::~Socket()
{
    if (*this)
        ::close(m_descriptor);
}

Socket Socket::create(int family, int type)
{
    Socket socket(::socket(family, type | SOCK_CLOEXEC, 0));
    setOptions(socket.m_descriptor);
    return socket;
}

Socket Socket::udp(const Endpoint& local)
{
    Socket socket = create(AF_INET, SOCK_DGRAM);
    return bindTo(socket, inetAddress(local)) ? std::move(socket) : Socket();
}

Socket Socket::listenTcp(const Endpoint& local)
{
    Socket socket = create(AF_INET, SOCK_STREAM);
    const bool listening = bindTo(socket, inetAddress(local)) && ::listen(socket.m_descriptor, kBacklog) == 0;
    return listening ? std::move(socket) : Socket();
}

Socket Socket::connectTcp(const Endpoint& remote, const std::string& localIp)
{
    Socket socket = create(AF_INET, SOCK_STREAM);
    const bool connected = bindTo(socket, inetAddress({localIp})) && connectTo(socket, inetAddress(remote));
    return connected ? std::move(socket) : Socket();
}

Socket Socket::listenLocal(const std::string& name)
{
    Socket socket = create(AF_UNIX, SOCK_STREAM);
    const bool listening = bindTo(socket, localAddress(name)) && ::listen(socket.m_descriptor, kBacklog) == 0;
    return listening ? std::move(socket) : Socket();
}

Socket Socket::connectLocal(const std::string& name)
{
    Socket socket = create(AF_UNIX, SOCK_STREAM);
    return connectTo(socket, localAddress(name)) ? std::move(socket) : Socket();
}

Socket Socket::accept() const
{
    Socket socket(uninterrupted([&] { return ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC); }));
    setOptions(socket.m_descriptor);
    return socket;
}

bool Socket::send(ByteView bytes) const
{
    while (!bytes.empty()) {
        const ssize_t sent =
            uninterrupted([&] { return ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent <= 0) {
            shutdown();
            return false;
        }
        bytes = bytes.subspan(sent);
    }
    return true;
}

std::size_t Socket::receive(std::span<std::uint8_t> room) const
{
    const ssize_t received = uninterrupted([&] { return ::recv(m_descriptor, room.data(), room.size(), 0); });
    return received > 0 ? received : 0;
}

bool Socket::sendTo(ByteView bytes, const Endpoint& receiver) const
{
    const sockaddr_in address = inetAddress(receiver);
    return ::sendto(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
                    sizeof address) >= 0;
}

std::optional<Datagram> Socket::receiveFrom() const
{
    Bytes bytes(kMaxDatagramSize);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const ssize_t received = uninterrupted([&] {
        return ::recvfrom(m_descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), &size);
    });
    if (received < 0 || address.sin_family != AF_INET) // a shutdown looks like an empty datagram from nobody
        return std::nullopt;
    bytes.resize(received);
    char ip[INET_ADDRSTRLEN];
    return Datagram{std::move(bytes), {inet_ntop(AF_INET, &address.sin_addr, ip, sizeof ip), ntohs(address.sin_port)}};
}

bool Socket::hasEnded() const
{
    pollfd state{m_descriptor, POLLRDHUP, 0};
    return ::poll(&state, 1, 0) > 0;
}

void Socket::shutdown() const
{
    ::shutdown(m_descriptor, SHUT_RDWR);
}

} // namespace sim
