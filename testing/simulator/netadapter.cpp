#include "testing/simulator/netadapter.h"

#include "testing/simulator/wire.h"

#include <stdexcept>

namespace sim {

using namespace wire;

namespace {

enum Code : std::uint8_t {
    Search = 0x01,
    ReadProperty = 0x03,
    WriteProperty,
    ReadCan,
    WriteCan,
    ReadFilters,
    WriteFilters,
    ReadLan,
    WriteLan,
    ReadWifi,
    WriteWifi,
    RestoreDefaults,
    Restart = 0xA0,
};

constexpr std::uint16_t kConfigPort = 8800;
constexpr std::size_t kPayloadStart = 8;
constexpr std::size_t kMaxRequestSize = 800;
constexpr std::size_t kMaxClassicEntries = 50;
constexpr std::size_t kMaxFdEntries = 16;

// 500 kbit/s and 2 Mbit/s at the 40 MHz of a network adapter's CAN clock.
constexpr std::uint32_t kFactoryArbitrationTiming = 0x00070601;
constexpr std::uint32_t kFactoryDataTiming = 0x00040100;

/// The acknowledgement of a CAN configuration names the channel before its status.
Bytes acknowledgement(ByteView request, bool accepted)
{
    return request[5] == WriteCan ? Bytes{request[8], !accepted} : Bytes{!accepted};
}

Socket claimAddress(std::string& address)
{
    const auto claim = [](const std::string& ip) { return Socket::listenLocal("simulated-address-" + ip); };
    Socket claimed = address.empty() ? Socket() : claim(address);
    for (int host = 2; address.empty() && host < 250; ++host) {
        const std::string candidate = "127.0.0." + std::to_string(host);
        if ((claimed = claim(candidate)))
            address = candidate;
    }
    if (!claimed)
        throw std::runtime_error("another simulated adapter has the address " + address);
    return claimed;
}

Bytes encodeFilters(ByteView request, const std::vector<Filter>& filters, std::size_t idSize)
{
    Bytes payload{request[8], request[9], static_cast<std::uint8_t>(filters.size())};
    for (const Filter& filter : filters) {
        const std::size_t at = payload.size();
        payload.resize(at + 1 + 2 * idSize, filter.type);
        writeNumber(payload, at + 1, idSize, filter.id1);
        writeNumber(payload, at + 1 + idSize, idSize, filter.id2);
    }
    return payload;
}

std::vector<Filter> decodeFilters(ByteView request, std::size_t idSize)
{
    std::vector<Filter> filters;
    const std::size_t size = 1 + 2 * idSize;
    for (std::size_t at = 11; filters.size() < request[10] && at + size < request.size(); at += size)
        filters.push_back(
            {request[at], readNumber(request, at + 1, idSize), readNumber(request, at + 1 + idSize, idSize)});
    return filters;
}

} // namespace

NetAdapter::NetAdapter(Bus& bus, NetOptions options)
    : Adapter(bus, options.channels, true), m_options(std::move(options)),
      m_addressClaim(claimAddress(m_options.address)), m_link([this](Bytes& received) {
          while (auto packet = takeDataPacket(received))
              transmit(std::move(*packet));
      })
{
    restoreDefaults();
    switchOn();
    joinBus();
}

NetAdapter::~NetAdapter()
{
    switchOff();
    leaveBus();
}

NetSettings NetAdapter::netSettings() const
{
    const std::lock_guard lock(m_stateMutex);
    return m_settings;
}

void NetAdapter::setNetSettings(NetSettings settings)
{
    const std::lock_guard lock(m_stateMutex);
    m_settings = std::move(settings);
}

void NetAdapter::restoreDefaults()
{
    setNetSettings(NetSettings::factory(m_options));
    for (int channel = 0; channel < channelCount(); ++channel)
        setSettings(channel, {.arbitrationTiming = kFactoryArbitrationTiming,
                              .dataTiming = kFactoryDataTiming,
                              .standardFilters = {{Filter::Range, 0, 0x7FF}},
                              .extendedFilters = {{Filter::Range, 0, 0x1FFFFFFF}}});
}

void NetAdapter::switchOn()
{
    const std::scoped_lock lock(m_powerMutex, m_requestMutex);
    if (m_configSocket)
        return;
    startLink();
    // A socket hears only the address that it is bound to.
    for (const std::string& ip : {address(), std::string("255.255.255.255"), std::string("127.255.255.255")}) {
        m_configSessions.emplace_back(Socket::udp({ip, kConfigPort}), [this](const SharedSocket& socket) {
            while (const std::optional<Datagram> request = socket->receiveFrom())
                answer(*request);
        });
    }
    m_configSocket = m_configSessions.front().socket();
}

void NetAdapter::switchOff()
{
    const std::lock_guard lock(m_powerMutex);
    m_configSessions.clear();
    m_configSocket.reset();
    m_link.stop();
}

void NetAdapter::startLink()
{
    const NetSettings settings = netSettings();
    m_link.start(settings.role(), {address(), settings.port()}, settings.targets());
}

bool NetAdapter::waitUntilConnected(Clock::duration limit) const
{
    for (const auto deadline = Clock::now() + limit; connectionCount() == 0 && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return connectionCount() > 0;
}

void NetAdapter::sendRaw(const Bytes& bytes)
{
    const std::lock_guard lock(m_deliveryMutex);
    m_link.send({&bytes, 1});
}

void NetAdapter::precedeReplies(std::vector<Bytes> datagrams)
{
    const std::lock_guard lock(m_requestMutex);
    m_beforeReplies = std::move(datagrams);
}

void NetAdapter::deliver(int channel, std::span<const Frame> frames)
{
    std::vector<Bytes> packets;
    while (!frames.empty()) {
        const std::span<const Frame> batch = nextPacket(frames, kMaxClassicEntries, kMaxFdEntries);
        packets.push_back(dataPacket(channel, batch));
        frames = frames.subspan(batch.size());
    }
    m_link.send(packets);
}

void NetAdapter::answer(const Datagram& request)
{
    if (!isConfigRequest(request.bytes))
        return;
    const std::lock_guard lock(m_requestMutex);
    const std::uint8_t code = request.bytes[5];
    recordCommand(code, request.bytes);
    for (const Bytes& datagram : m_beforeReplies)
        m_configSocket->sendTo(datagram, request.sender);

    if (const std::optional<PlannedFault> planned = nextFault(code))
        sendFaultyReply(request, *planned);
    else if (const std::optional<Bytes> payload = execute(request.bytes))
        m_configSocket->sendTo(configReply(code, *payload), request.sender);
}

void NetAdapter::sendFaultyReply(const Datagram& request, const PlannedFault& planned)
{
    const std::uint8_t code = request.bytes[5];
    const bool isWrite = code >= WriteProperty && code <= WriteWifi && code % 2 == 0;
    const bool isRead = !isWrite && code <= ReadWifi;
    const Bytes payload = isRead ? execute(request.bytes).value_or(Bytes()) : acknowledgement(request.bytes, true);
    Bytes reply = configReply(code, payload);

    switch (planned.fault) {
    case Fault::Refuse:
        if (!isWrite && !planned.reply)
            return; // only a write has a way to say no
        reply = planned.reply ? *planned.reply : configReply(code, acknowledgement(request.bytes, false));
        break;
    case Fault::ShortReply:
        reply = configReply(code, {});
        break;
    case Fault::NoReply:
        return;
    case Fault::WrongCheckByte:
        reply.back() ^= 0xFF;
        break;
    case Fault::ForeignSender:
        Socket::udp({kStrangerAddress}).sendTo(reply, request.sender);
        return;
    }
    m_configSocket->sendTo(reply, request.sender);
}

std::optional<Bytes> NetAdapter::execute(Bytes request)
{
    request.resize(kMaxRequestSize);
    NetSettings settings = netSettings();
    const auto store = [&](Bytes& block) {
        std::copy_n(request.begin() + kPayloadStart, block.size(), block.begin());
        setNetSettings(settings);
        return acknowledgement(request, true);
    };

    switch (request[5]) {
    case Search: {
        Bytes record = macAddress(address());
        record.resize(30);
        writeBytes(record, 6, 4, addressBytes(address()));
        writeBytes(record, 10, 20, m_options.identity.name);
        return record;
    }
    case ReadProperty:
        return describe();
    case WriteProperty:
        return store(settings.properties);
    case ReadLan:
        return settings.lan;
    case WriteLan:
        return store(settings.lan);
    case ReadWifi:
        return settings.wifi;
    case WriteWifi:
        return store(settings.wifi);
    case RestoreDefaults:
        restoreDefaults();
        return acknowledgement(request, true);
    case Restart:
        startLink();
        return std::nullopt;
    default:
        return hasChannel(request[8]) ? executeForChannel(request) : std::nullopt;
    }
}

std::optional<Bytes> NetAdapter::executeForChannel(ByteView request)
{
    const std::uint8_t number = request[8];
    ChannelSettings channel = settings(number);
    std::vector<Filter>& filters = request[9] ? channel.extendedFilters : channel.standardFilters;
    const std::size_t idSize = request[9] ? 4 : 2;

    switch (request[5]) {
    case ReadCan: {
        Bytes payload{number, channel.listenOnly, channel.fd, channel.bitRateSwitch, channel.nonIso};
        payload.resize(13);
        writeNumber(payload, 5, 4, channel.arbitrationTiming);
        writeNumber(payload, 9, 4, channel.dataTiming);
        return payload;
    }
    case ReadFilters:
        return encodeFilters(request, filters, idSize);
    case WriteCan:
        channel.listenOnly = request[9];
        channel.fd = request[10];
        channel.bitRateSwitch = request[11];
        channel.nonIso = request[12];
        channel.arbitrationTiming = readNumber(request, 13, 4);
        channel.dataTiming = readNumber(request, 17, 4);
        break;
    case WriteFilters:
        filters = decodeFilters(request, idSize);
        break;
    default:
        return std::nullopt;
    }
    setSettings(number, std::move(channel));
    return acknowledgement(request, true);
}

Bytes NetAdapter::describe() const
{
    const Identity& identity = m_options.identity;
    Bytes packet(73); // positions count from the start of the packet
    writeBytes(packet, 8, 7, netSettings().properties);
    packet[19] = identity.canFd;
    packet[20] = m_options.interfaceKind;
    packet[21] = m_options.edition;
    packet[24] = channelCount();
    writeBytes(packet, 25, 3, identity.hardwareVersion);
    writeBytes(packet, 28, 3, identity.firmwareVersion);
    writeBytes(packet, 33, 20, identity.name);
    writeBytes(packet, 53, 20, identity.serialNumber);
    return {packet.begin() + kPayloadStart, packet.end()};
}

} // namespace sim
