#include "testing/sockets/server.h"

namespace sim {

Session::Session(Socket socket, Work work)
    : m_socket(std::make_shared<Socket>(std::move(socket))), m_thread([this, work = std::move(work)] {
          work(m_socket);
          m_socket->shutdown();
          m_finished = true;
      })
{
}

Session::~Session()
{
    m_socket->shutdown();
}

Server::Server(Socket listener, Session::Work work)
    : m_acceptor(std::move(listener), [this, work = std::move(work)](const SharedSocket& listening) {
          while (Socket connection = listening->accept()) {
              m_sessions.remove_if([](const Session& session) { return session.isFinished(); });
              m_sessions.emplace_back(std::move(connection), work);
          }
      })
{
}

} // namespace sim
