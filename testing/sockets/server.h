#pragma once

#include "testing/sockets/socket.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace sim {

using SharedSocket = std::shared_ptr<const Socket>;

/// Serves one socket on a thread. The socket is shut down when the work returns or the session is destroyed.
class Session
{
public:
    using Work = std::function<void(const SharedSocket&)>;

    Session(Socket socket, Work work);
    ~Session();

    const SharedSocket& socket() const { return m_socket; }
    bool isFinished() const { return m_finished; }

private:
    SharedSocket m_socket;
    std::atomic<bool> m_finished = false;
    std::jthread m_thread;
};

/// Gives each connection to a listening socket a session of its own.
class Server
{
public:
    Server(Socket listener, Session::Work work);

private:
    std::list<Session> m_sessions;
    Session m_acceptor;
};

} // namespace sim
