#include "drivers/common/configsocket.h"

namespace ovix::config {

using asio::ip::udp;

int Socket::open(const Address& localAddress, std::uint16_t localPort)
{
    close();
    ErrorCode error;
    if (m_socket.open(udp::v4(), error)) {
        diagnose("socket error");
        return -1;
    }
    hideFromChildProcesses(m_socket.native_handle());
    if (m_socket.set_option(udp::socket::broadcast(true), error))
        diagnose("set socket error...");
    else if (m_socket.bind({localAddress, localPort}, error))
        diagnose("bind error：" + std::to_string(error.value()));
    if (error)
        close();
    return error.value();
}

void Socket::close()
{
    ErrorCode ignored;
    m_socket.close(ignored);
}

bool Socket::send(ByteView request, const Address& adapter)
{
    ErrorCode error;
    // The system would deliver a datagram for 0.0.0.0 to this computer.
    return !adapter.is_unspecified() &&
           m_socket.send_to(asio::buffer(request.data(), request.size()), {adapter, Port}, 0, error) > 0;
}

std::optional<Datagram> Socket::receive(Clock::time_point deadline, std::stop_token stop)
{
    std::optional<Datagram> datagram;
    udp::endpoint sender;
    m_io.restart();
    m_socket.async_receive_from(asio::buffer(m_buffer), sender, [&](ErrorCode error, std::size_t size) {
        if (!error)
            datagram = {ByteView(m_buffer).first(size), sender.address().to_v4()};
    });
    {
        const std::stop_callback interrupt(stop, [this] { m_io.stop(); });
        m_io.run_until(deadline);
    }
    // The handler refers to this call's variables, so it has to run before the call ends.
    ErrorCode ignored;
    m_socket.cancel(ignored);
    m_io.restart();
    m_io.run();
    return datagram;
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
