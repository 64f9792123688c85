#include "drivers/common/configsocket.h"

namespace ovix::config {

using asio::ip::udp;

int Socket::open(const Address& localAddress, std::uint16_t localPort)
{
    close();
    udp::socket socket(m_io);
    ErrorCode error;
    if (socket.open(udp::v4(), error)) {
        diagnose("socket error");
        return -1;
    }
    hideFromChildProcesses(socket.native_handle());
    if (socket.set_option(udp::socket::broadcast(true), error)) {
        diagnose("set socket error...");
        return error.value();
    }
    if (socket.bind({localAddress, localPort}, error)) {
        diagnose("bind error：" + std::to_string(error.value()));
        return error.value();
    }

    m_sockets = broadcastListeners(m_io, socket.local_endpoint(error));
    m_sockets.insert(m_sockets.begin(), std::move(socket));
    for (udp::socket& receiver : m_sockets)
        receiver.non_blocking(true, error);
    return 0;
}

bool Socket::send(ByteView request, const Address& adapter)
{
    ErrorCode error;
    // The system would deliver a datagram for 0.0.0.0 to this computer.
    return isOpen() && !adapter.is_unspecified() &&
           m_sockets.front().send_to(asio::buffer(request.data(), request.size()), {adapter, kPort}, 0, error) > 0;
}

std::optional<Datagram> Socket::receive(Clock::time_point deadline, std::stop_token stop)
{
    std::optional<Datagram> datagram = takeWaiting();
    while (!datagram && isOpen() && !stop.stop_requested() && Clock::now() < deadline) {
        waitForDatagram(deadline, stop);
        datagram = takeWaiting();
    }
    return datagram;
}

std::optional<Datagram> Socket::takeWaiting()
{
    for (udp::socket& socket : m_sockets) {
        udp::endpoint sender;
        ErrorCode error;
        const std::size_t size = socket.receive_from(asio::buffer(m_buffer), sender, 0, error);
        if (!error)
            return Datagram{ByteView(m_buffer).first(size), sender.address().to_v4()};
    }
    return std::nullopt;
}

void Socket::waitForDatagram(Clock::time_point deadline, std::stop_token stop)
{
    m_io.restart();
    for (udp::socket& socket : m_sockets)
        socket.async_wait(udp::socket::wait_read, [](ErrorCode) {});
    {
        const std::stop_callback interrupt(stop, [this] { m_io.stop(); });
        m_io.run_one_until(deadline);
    }
    // Ends the waits that are left, which would cut the next one short.
    ErrorCode ignored;
    for (udp::socket& socket : m_sockets)
        socket.cancel(ignored);
    m_io.restart();
    m_io.run();
}

void Socket::await(Patience patience, const std::function<bool(const Datagram&)>& handler)
{
    // A poll is a span of time, so that strangers' datagrams cannot use the polls up.
    for (int poll = 0; poll < patience.polls; ++poll) {
        const Clock::time_point deadline = Clock::now() + patience.interval;
        do {
            const std::optional<Datagram> datagram = receive(deadline);
            if (!datagram)
                break;
            if (handler(*datagram))
                return;
        } while (Clock::now() < deadline);
    }
}

} // namespace ovix::config
