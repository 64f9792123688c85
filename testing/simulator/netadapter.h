#pragma once

#include "testing/simulator/netpackets.h"
#include "testing/simulator/netsettings.h"

namespace sim {

/// A network adapter. Its channels always run. A restart takes the stored role, port and targets of the LAN into use,
/// but the adapter stays at its own loopback address whatever address is stored.
class NetAdapter : public Adapter
{
public:
    static constexpr char kStrangerAddress[] = "127.0.0.250"; // of Fault::ForeignSender

    explicit NetAdapter(Bus& bus, NetOptions options = {});
    ~NetAdapter() override;

    const std::string& address() const { return m_options.address; }
    std::uint16_t port() const { return netSettings().port(); }
    NetSettings netSettings() const;
    void setNetSettings(NetSettings settings);

    void switchOff();
    void switchOn();

    std::size_t connectionCount() const { return m_link.connectionCount(); }
    /// Frames that are injected before a TCP connection stands reach nobody.
    bool waitUntilConnected(Clock::duration limit = kPatience) const;
    void dropConnections() { m_link.dropConnections(); }
    /// A stalled adapter stops reading from its TCP connections.
    void setStalled(bool stalled) { m_link.setStalled(stalled); }

    /// Sends any bytes to the PC in one piece: garbage, or dataPacket()s that are split, joined or damaged.
    void sendRaw(const Bytes& bytes);
    /// Sends these datagrams to the asker just before each coming reply.
    void precedeReplies(std::vector<Bytes> datagrams);

private:
    void deliver(int channel, std::span<const Frame> frames) override;
    void startLink();
    void restoreDefaults();
    void answer(const Datagram& request);
    void sendFaultyReply(const Datagram& request, const PlannedFault& planned);
    /// The reply's payload.
    std::optional<Bytes> execute(Bytes request);
    std::optional<Bytes> executeForChannel(ByteView request);
    Bytes describe() const;

    NetOptions m_options;
    Socket m_addressClaim;

    mutable std::mutex m_stateMutex;
    NetSettings m_settings;

    std::mutex m_requestMutex; // requests come from several sockets; one of them restarts the link
    std::vector<Bytes> m_beforeReplies;
    DataLink m_link;
    std::mutex m_powerMutex;
    SharedSocket m_configSocket;
    std::list<Session> m_configSessions;
};

} // namespace sim
