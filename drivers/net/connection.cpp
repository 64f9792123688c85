#include "drivers/net/connection.h"

#include <cstdio>

namespace dorvex {

namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kSendLimit{1000};
constexpr std::chrono::milliseconds kSendPause{5};
constexpr int kSilenceLimitMilliseconds = 6000;

/// Notices within about six seconds that an adapter was switched off. The connection works without it too.
void enableKeepAlive(tcp::socket& socket)
{
    static constexpr struct {
        int option;
        int value;
        const char* name;
    } kSettings[] = {
        {TCP_KEEPIDLE, 3, "setsockopt(TCP_KEEPIDLE)"},
        {TCP_KEEPCNT, 1, "setsockopt(TCP_KEEPCNT)"},
        {TCP_KEEPINTVL, 3, "setsockopt(TCP_KEEPINTVL)"},
        // No probes leave while sent bytes are unacknowledged, and Linux would repeat those for a quarter of an hour.
        {TCP_USER_TIMEOUT, kSilenceLimitMilliseconds, "setsockopt(TCP_USER_TIMEOUT)"},
    };

    ErrorCode error;
    if (socket.set_option(tcp::socket::keep_alive(true), error))
        return diagnose("Failed to enable keep-alive: " + std::to_string(error.value()));
    for (const auto& setting : kSettings) {
        if (setsockopt(socket.native_handle(), IPPROTO_TCP, setting.option, &setting.value, sizeof setting.value) != 0)
            return std::perror(setting.name);
    }
}

} // namespace

Connection::Connection(tcp::socket socket, std::string peer, EntrySink sink)
    : m_socket(std::move(socket)), m_sendPause(m_socket.get_executor()), m_peer(std::move(peer)),
      m_reader(std::move(sink))
{
    ErrorCode ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    m_socket.non_blocking(true, ignored);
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
    sendUntil(Clock::now() + kSendLimit, packet, std::move(done));
}

void Connection::sendUntil(Clock::time_point deadline, ByteView rest, std::function<void(bool)> done)
{
    ErrorCode error;
    rest = rest.subspan(m_socket.write_some(asio::buffer(rest.data(), rest.size()), error));
    if (rest.empty())
        return done(true);
    if ((error && error != asio::error::would_block) || Clock::now() >= deadline) {
        close();
        return done(false);
    }
    // A full socket is reported writable only when a third of it is free, which takes a slow bus beyond the limit.
    m_sendPause.expires_after(kSendPause);
    m_sendPause.async_wait([self = shared_from_this(), deadline, rest, done = std::move(done)](ErrorCode) {
        self->sendUntil(deadline, rest, done);
    });
}

void Connection::close()
{
    ErrorCode ignored;
    m_socket.shutdown(tcp::socket::shutdown_send, ignored);
    m_socket.close(ignored);
}

} // namespace dorvex
