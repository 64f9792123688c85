#include "drivers/net/transport.h"

#include "drivers/net/links.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <future>
#include <thread>

namespace dorvex {

namespace {

/// Runs a link on one thread, which so owns all the sockets: nothing is closed twice or used after its close.
class ThreadedTransport : public Transport
{
public:
    ~ThreadedTransport() override { ThreadedTransport::close(); }

    bool start(const IP_Info& addresses, TransportEvents events)
    {
        m_link = makeLink(m_io, addresses, std::move(events));
        return m_link && call([this](Link::Done done) { m_link->open(std::move(done)); });
    }

    bool send(ByteView packet) override
    {
        return call([this, packet](Link::Done done) { m_link->send(packet, std::move(done)); });
    }

    std::vector<std::string> peers() const override { return m_link->peers(); }

    void close() override
    {
        const std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            return;
        if (m_link)
            asio::post(m_io, [this] { m_link->close(); });
        m_work.reset();
        m_thread.join();
    }

private:
    /// Starts an operation on the thread and waits for its result.
    bool call(std::function<void(Link::Done)> operation)
    {
        const auto result = std::make_shared<std::promise<bool>>();
        std::future<bool> future = result->get_future();
        {
            const std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                return false;
            asio::post(m_io, [operation = std::move(operation), result] {
                operation([result](bool succeeded) { result->set_value(succeeded); });
            });
        }
        return future.get();
    }

    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_work = asio::make_work_guard(m_io);
    std::unique_ptr<Link> m_link;
    std::mutex m_mutex;
    std::jthread m_thread{[this] { m_io.run(); }};
};

} // namespace

std::shared_ptr<Transport> Transport::open(const IP_Info& addresses, TransportEvents events)
{
    auto transport = std::make_shared<ThreadedTransport>();
    return transport->start(addresses, std::move(events)) ? transport : nullptr;
}

} // namespace dorvex
