#include "drivers/net/connection.h"

#include <boost/asio/write.hpp>
#include <cstdio>

namespace dorvex {

namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds SendLimit{1000};

/// Notices within about six seconds that an adapter was switched off. The connection works without it too.
void enableKeepAlive(tcp::socket& socket)
{
    static constexpr struct {
        int option;
        int value;
        const char* name;
    } settings[] = {
        {TCP_KEEPIDLE, 3, "setsockopt(TCP_KEEPIDLE)"},
        {TCP_KEEPCNT, 1, "setsockopt(TCP_KEEPCNT)"},
        {TCP_KEEPINTVL, 3, "setsockopt(TCP_KEEPINTVL)"},
    };

    ErrorCode error;
    if (socket.set_option(tcp::socket::keep_alive(true), error))
        return diagnose("Failed to enable keep-alive: " + std::to_string(error.value()));
    for (const auto& setting : settings) {
        if (setsockopt(socket.native_handle(), IPPROTO_TCP, setting.option, &setting.value, sizeof setting.value) != 0)
            return std::perror(setting.name);
    }
}

} // namespace

Connection::Connection(tcp::socket socket, std::string peer, EntrySink sink)
    : m_socket(std::move(socket)), m_sendLimit(m_socket.get_executor()), m_peer(std::move(peer)),
      m_reader(std::move(sink))
{
    ErrorCode ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    enableKeepAlive(m_socket);
    hideFromChildProcesses(m_socket.native_handle());
}

void Connection::start(std::function<void()> onEnd)
{
    m_onEnd = std::move(onEnd);
    receive();
}

void Connection::receive()
{
    m_socket.async_read_some(asio::buffer(m_buffer), [this, self = shared_from_this()](ErrorCode error, size_t size) {
        if (error) {
            close();
            return m_onEnd();
        }
        m_reader.read(ByteView(m_buffer).first(size));
        receive();
    });
}

void Connection::send(ByteView packet, std::function<void(bool)> done)
{
    m_sendLimit.expires_after(SendLimit);
    m_sendLimit.async_wait([self = shared_from_this()](ErrorCode cancelled) {
        if (!cancelled)
            self->close();
    });
    asio::async_write(m_socket, asio::buffer(packet.data(), packet.size()),
                      [self = shared_from_this(), done = std::move(done)](ErrorCode error, std::size_t) {
                          self->m_sendLimit.cancel();
                          if (error)
                              self->close();
                          done(!error);
                      });
}

void Connection::close()
{
    ErrorCode ignored;
    m_socket.shutdown(tcp::socket::shutdown_send, ignored);
    m_socket.close(ignored);
}

} // namespace dorvex
