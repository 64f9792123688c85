#include "drivers/net/links.h"

#include "drivers/common/configsocket.h"
#include "drivers/net/connection.h"

#include <list>
#include <mutex>

namespace dorvex {

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using asio::ip::udp;

constexpr std::size_t kMaxAddressLength = 25;

class UdpLink : public Link
{
public:
    UdpLink(asio::io_context& io, udp::endpoint local, udp::endpoint destination, EntrySink sink)
        : m_io(io), m_local(std::move(local)), m_destination(std::move(destination)), m_reader(std::move(sink))
    {
        if (!m_destination.address().is_unspecified())
            m_adapter.emplace(m_destination.address().to_v4());
    }

    void open(Done done) override
    {
        udp::socket socket(m_io);
        ErrorCode error;
        if (socket.open(udp::v4(), error) || socket.set_option(udp::socket::broadcast(true), error) ||
            socket.bind(m_local, error))
            return done(false);
        hideFromChildProcesses(socket.native_handle());
        m_local = socket.local_endpoint(error);
        listen(std::move(socket));
        for (udp::socket& listener : broadcastListeners(m_io, m_local))
            listen(std::move(listener));
        done(true);
    }

    void send(ByteView packet, Done done) override
    {
        if (m_destination.address().is_unspecified())
            return done(false);
        m_inlets.front().socket.async_send_to(asio::buffer(packet.data(), packet.size()), m_destination,
                                              [done = std::move(done)](ErrorCode error, std::size_t) { done(!error); });
    }

    void close() override
    {
        ErrorCode ignored;
        for (Inlet& inlet : m_inlets)
            inlet.socket.close(ignored);
    }

private:
    static constexpr int kSystemBufferSize = 4 << 20; // UDP has no flow control: a burst must fit

    struct Inlet {
        udp::socket socket;
        udp::endpoint sender;
        std::array<std::uint8_t, kReceiveSize> buffer{};
    };

    void listen(udp::socket socket)
    {
        ErrorCode ignored;
        socket.set_option(udp::socket::receive_buffer_size(kSystemBufferSize), ignored);
        receive(m_inlets.emplace_back(std::move(socket)));
    }

    void receive(Inlet& inlet)
    {
        const auto onDatagram = [this, &inlet](ErrorCode error, std::size_t size) {
            if (error)
                return;
            if (accepts(inlet.sender)) {
                m_destination = inlet.sender;
                m_reader.read(ByteView(inlet.buffer).first(size));
            }
            receive(inlet);
        };
        inlet.socket.async_receive_from(asio::buffer(inlet.buffer), inlet.sender, onDatagram);
    }

    bool accepts(const udp::endpoint& sender) const
    {
        const Address address = sender.address().to_v4();
        const bool ownBroadcast = sender.port() == m_local.port() && std::ranges::count(m_ownAddresses, address) > 0;
        return !ownBroadcast && (!m_adapter || m_adapter->is(address));
    }

    asio::io_context& m_io;
    std::list<Inlet> m_inlets; // the socket that sends, then its broadcast listeners
    udp::endpoint m_local;
    const std::vector<Address> m_ownAddresses = sourceAddresses(m_local.address().to_v4());
    udp::endpoint m_destination;                // follows the last accepted sender
    std::optional<config::Addressee> m_adapter; // none: anyone
    PacketReader m_reader;
};

/// What the two TCP modes share: the present connections, and sending to all of them.
class TcpLink : public Link
{
public:
    void send(ByteView packet, Done done) override
    {
        struct Outcome {
            std::size_t pending;
            bool taken = false;
        };
        if (m_connections.empty())
            return done(false);
        const auto outcome = std::make_shared<Outcome>(m_connections.size());
        for (const auto& connection : m_connections) {
            connection->send(packet, [outcome, done](bool taken) {
                outcome->taken |= taken;
                if (--outcome->pending == 0)
                    done(outcome->taken);
            });
        }
    }

    void close() override
    {
        m_closed = true;
        for (const auto& connection : m_connections)
            connection->close();
    }

    std::vector<std::string> peers() const override
    {
        const std::lock_guard lock(m_mutex);
        std::vector<std::string> addresses;
        for (const auto& connection : m_connections)
            addresses.push_back(connection->peer());
        return addresses;
    }

protected:
    explicit TcpLink(EntrySink sink) : m_sink(std::move(sink)) {}

    bool isClosed() const { return m_closed; }
    std::size_t connectionCount() const { return m_connections.size(); }
    virtual void onConnectionLost() {}

    void adopt(tcp::socket socket, const tcp::endpoint& peer)
    {
        const auto connection = std::make_shared<Connection>(std::move(socket), peer.address().to_string(), m_sink);
        connection->start([this, lost = connection.get()] {
            {
                const std::lock_guard lock(m_mutex);
                std::erase_if(m_connections, [lost](const auto& known) { return known.get() == lost; });
            }
            onConnectionLost();
        });
        const std::lock_guard lock(m_mutex);
        m_connections.push_back(connection);
    }

private:
    EntrySink m_sink;
    bool m_closed = false;
    mutable std::mutex m_mutex; // for changing the list, and for reading it from another thread
    std::vector<std::shared_ptr<Connection>> m_connections;
};

class TcpClientLink : public TcpLink
{
public:
    TcpClientLink(asio::io_context& io, tcp::endpoint adapter, EntrySink sink)
        : TcpLink(std::move(sink)), m_adapter(std::move(adapter)), m_socket(io), m_timeLimit(io), m_retry(io)
    {
    }

    void open(Done done) override { connect(std::move(done)); }

    void close() override
    {
        TcpLink::close();
        abandonAttempt();
        m_retry.cancel();
    }

private:
    static constexpr auto kConnectLimit = 3s;
    static constexpr auto kRetryPause = 500ms;

    void connect(Done done)
    {
        m_timeLimit.expires_after(kConnectLimit);
        m_timeLimit.async_wait([this](ErrorCode cancelled) {
            if (!cancelled)
                abandonAttempt();
        });
        m_socket.async_connect(m_adapter, [this, done = std::move(done)](ErrorCode error) {
            m_timeLimit.cancel();
            const bool connected = !error && m_socket.is_open();
            if (connected)
                adopt(std::move(m_socket), m_adapter);
            else
                abandonAttempt();
            done(connected);
        });
    }

    void abandonAttempt()
    {
        ErrorCode ignored;
        m_socket.close(ignored);
    }

    void onConnectionLost() override
    {
        if (isClosed())
            return;
        m_retry.expires_after(kRetryPause);
        m_retry.async_wait([this](ErrorCode) {
            if (isClosed())
                return;
            connect([this](bool connected) {
                if (!connected)
                    onConnectionLost();
            });
        });
    }

    tcp::endpoint m_adapter;
    tcp::socket m_socket; // of the attempt under way
    asio::steady_timer m_timeLimit;
    asio::steady_timer m_retry;
};

class TcpServerLink : public TcpLink
{
public:
    TcpServerLink(asio::io_context& io, tcp::endpoint local, TransportEvents events)
        : TcpLink(std::move(events.onEntries)), m_onAccepted(std::move(events.onClientAccepted)),
          m_local(std::move(local)), m_acceptor(io)
    {
    }

    void open(Done done) override
    {
        ErrorCode error;
        if (m_acceptor.open(tcp::v4(), error) || m_acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
            m_acceptor.bind(m_local, error) || m_acceptor.listen(kBacklog, error))
            return done(false);
        hideFromChildProcesses(m_acceptor.native_handle());
        accept();
        done(true);
    }

    void close() override
    {
        TcpLink::close();
        stopListening();
    }

private:
    static constexpr int kBacklog = 20;
    static constexpr std::size_t kMaxClients = 16;

    void accept()
    {
        m_acceptor.async_accept(m_client, [this](ErrorCode error, tcp::socket socket) {
            if (error || isClosed())
                return stopListening();
            if (connectionCount() < kMaxClients) {
                const std::string address = m_client.address().to_string();
                diagnose("connected server address = " + address + ':' + std::to_string(m_client.port()));
                m_onAccepted(address);
                adopt(std::move(socket), m_client);
            }
            accept();
        });
    }

    void stopListening()
    {
        ErrorCode ignored;
        m_acceptor.close(ignored);
    }

    std::function<void(const std::string&)> m_onAccepted;
    tcp::endpoint m_local;
    tcp::acceptor m_acceptor;
    tcp::endpoint m_client; // of the connection being accepted
};

} // namespace

std::optional<Address> localAddress(const IP_Info& addresses)
{
    return parseAddress(boundedText(addresses.localIp, kMaxAddressLength));
}

std::optional<Address> destinationAddress(const IP_Info& addresses)
{
    return parseAddress(boundedText(addresses.destinationIp, kMaxAddressLength));
}

std::unique_ptr<Link> makeLink(asio::io_context& io, const IP_Info& addresses, TransportEvents events)
{
    const std::optional<Address> local = localAddress(addresses);
    const std::optional<Address> destination = destinationAddress(addresses);

    if (addresses.workMode == NetUdp && local && destination)
        return std::make_unique<UdpLink>(io, udp::endpoint(*local, addresses.localPort),
                                         udp::endpoint(*destination, addresses.destinationPort),
                                         std::move(events.onEntries));
    if (addresses.workMode == NetTcpServer && local)
        return std::make_unique<TcpServerLink>(io, tcp::endpoint(*local, addresses.localPort), std::move(events));
    if (addresses.workMode == NetTcpClient && destination && !destination->is_unspecified())
        return std::make_unique<TcpClientLink>(io, tcp::endpoint(*destination, addresses.destinationPort),
                                               std::move(events.onEntries));
    return nullptr;
}

} // namespace dorvex
