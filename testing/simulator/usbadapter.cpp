#include "testing/simulator/usbadapter.h"

#include "testing/simulator/wire.h"
#include "testing/sockets/usbcable.h"

#include <stdexcept>

namespace sim {

using namespace wire;

namespace {

enum Code : std::uint8_t { DeviceInformation = 0x03, ConfigureChannel, AddFilter, StartChannel, StopChannel };

constexpr std::size_t kReplySize = 51;
constexpr std::uint8_t kAccepted = 0x30;
constexpr std::uint8_t kRefused = 0xB0;

constexpr std::uint8_t kFramePacketMark = 0x21;
constexpr std::size_t kFramePacketHeadSize = 3;
constexpr std::size_t kMaxPacketSize = 512;
constexpr std::size_t kMaxClassicEntries = 21;
constexpr std::size_t kMaxFdEntries = 6;

Bytes verdict(std::uint8_t code, bool accepted)
{
    Bytes reply{0x11, code, accepted ? kAccepted : kRefused};
    reply.resize(kReplySize);
    return reply;
}

void encodeEntry(std::span<std::uint8_t> entry, int channel, const Frame& frame)
{
    writeNumber(entry, 0, 8, frame.timestamp);
    entry[9] = frame.isStatus << 7 | channel;
    entry[10] = frame.isFd << 1 | frame.bitRateSwitch;
    entry[11] = frame.length;
    writeNumber(entry, 12, 4, frame.id | (frame.extended ? kExtendedBit : 0) | (frame.remote ? kRemoteBit : 0));
    writeBytes(entry, kEntryHeadSize, entry.size() - kEntryHeadSize, frame.data);
}

Transmission decodeEntry(ByteView entry)
{
    const std::uint32_t word = readNumber(entry, 12, 4);
    Frame frame{.id = word & (kRemoteBit - 1),
                .extended = (word & kExtendedBit) != 0,
                .remote = (word & kRemoteBit) != 0,
                .isFd = (entry[10] & 2) != 0,
                .bitRateSwitch = (entry[10] & 1) != 0};
    readData(frame, entry, entry[11]);
    return {frame, entry[9] & 0x0F, entry[9] >> 4 == 1, word, entry[10]};
}

/// What is left of a refusal under the planned fault.
std::optional<Bytes> spoil(Bytes refusal, const PlannedFault& planned)
{
    if (planned.reply)
        return *planned.reply;
    if (planned.fault == Fault::NoReply)
        return std::nullopt;
    if (planned.fault == Fault::ShortReply)
        refusal.resize(2);
    return refusal;
}

} // namespace

UsbAdapter::UsbAdapter(Bus& bus, UsbOptions options)
    : Adapter(bus, options.channels, false), m_options(std::move(options))
{
    m_offline.channels.resize(channelCount());
    plugIn();
    joinBus();
}

UsbAdapter::~UsbAdapter()
{
    unplug();
    leaveBus();
}

void UsbAdapter::plugIn()
{
    const std::lock_guard lock(m_plugMutex);
    for (int port = 1; port <= cable::kPortCount && !m_server; ++port) {
        if (Socket listener = Socket::listenLocal(cable::portName(port)))
            m_server.emplace(std::move(listener), [this](const SharedSocket& socket) { serve(socket); });
    }
    if (!m_server)
        throw std::runtime_error("all simulated USB ports are taken");
}

void UsbAdapter::unplug()
{
    const std::lock_guard lock(m_plugMutex);
    if (const SharedSocket socket = host())
        socket->shutdown();
    m_server.reset();
    for (int channel = 0; channel < channelCount(); ++channel)
        setRunning(channel, false);
}

SharedSocket UsbAdapter::host() const
{
    const std::lock_guard lock(m_stateMutex);
    return m_host;
}

bool UsbAdapter::isOpen() const
{
    const SharedSocket socket = host();
    return socket && !socket->hasEnded();
}

OfflineStore UsbAdapter::offline() const
{
    const std::lock_guard lock(m_stateMutex);
    return m_offline;
}

void UsbAdapter::setOffline(OfflineStore store)
{
    const std::lock_guard lock(m_stateMutex);
    m_offline = std::move(store);
    m_offline.channels.resize(channelCount());
}

void UsbAdapter::failTransmit(Fault fault, Occasion occasion)
{
    planFault(kFramePackets, {fault, occasion});
}

void UsbAdapter::sendRaw(ByteView packet)
{
    const std::lock_guard lock(m_deliveryMutex);
    if (const SharedSocket socket = host())
        cable::sendPacket(*socket, packet);
}

void UsbAdapter::answerLate(ByteView reply)
{
    const std::lock_guard lock(m_stateMutex);
    if (m_unanswered)
        cable::sendPacket(*m_unanswered, reply);
}

void UsbAdapter::deliver(int channel, std::span<const Frame> frames)
{
    m_stream.clear();
    while (!frames.empty()) {
        const std::span<const Frame> batch = nextPacket(frames, kMaxClassicEntries, kMaxFdEntries);
        frames = frames.subspan(batch.size());
        const bool fd = batch.front().isFd;
        std::array<std::uint8_t, kMaxPacketSize> packet{kFramePacketMark, fd, static_cast<std::uint8_t>(batch.size())};
        std::size_t size = kFramePacketHeadSize;
        for (const Frame& frame : batch) {
            encodeEntry(std::span(packet).subspan(size, entrySize(fd)), channel, frame);
            size += entrySize(fd);
        }
        cable::appendPacket(m_stream, std::span(packet).first(size));
    }
    if (const SharedSocket socket = host())
        socket->send(m_stream);
}

void UsbAdapter::serve(const SharedSocket& socket)
{
    cable::PacketReader reader;
    const auto introduction = reader.next(*socket);
    if (!introduction || introduction->empty())
        return;
    const std::uint8_t wire = introduction->front();

    if (wire == cable::Presence) {
        Bytes identifiers(4);
        writeNumber(identifiers, 0, 2, m_options.vendor);
        writeNumber(identifiers, 2, 2, m_options.product);
        cable::sendPacket(*socket, identifiers);
    } else if (wire == cable::Receive && !claim(socket)) {
        return;
    }
    while (const auto packet = reader.next(*socket)) {
        if (const auto reply = wire == cable::Commands ? answerRequest(*packet) : acknowledge(*packet)) {
            cable::sendPacket(*socket, *reply);
        } else {
            const std::lock_guard lock(m_stateMutex);
            m_unanswered = socket;
        }
    }
}

bool UsbAdapter::claim(const SharedSocket& socket)
{
    const std::lock_guard deliveryLock(m_deliveryMutex);
    if (isOpen())
        return false;
    for (int channel = 0; channel < channelCount(); ++channel)
        setRunning(channel, false);
    const std::lock_guard lock(m_stateMutex);
    m_host = socket;
    return cable::sendPacket(*socket, {});
}

std::optional<Bytes> UsbAdapter::answerRequest(ByteView request)
{
    const std::uint8_t code = request.size() > 1 ? request[1] : 0;
    recordCommand(code, request);
    if (m_silent)
        return std::nullopt;
    const std::optional<PlannedFault> planned = nextFault(code);
    if (!planned)
        return execute({request.begin(), request.end()});
    return spoil(OfflineStore::serves(code) ? OfflineStore::refusal(code, planned->occasion.reason)
                                            : verdict(code, false),
                 *planned);
}

Bytes UsbAdapter::execute(Bytes request)
{
    request.resize(std::max(request.size(), kReplySize));
    const std::uint8_t code = request[1];
    if (OfflineStore::serves(code)) {
        const std::lock_guard lock(m_stateMutex);
        return m_offline.answer(std::move(request));
    }
    switch (code) {
    case DeviceInformation:
        return describe();
    case ConfigureChannel:
    case AddFilter:
        return verdict(code, configure(request));
    case StartChannel:
    case StopChannel:
        if (hasChannel(request[3]))
            setRunning(request[3], code == StartChannel);
        return verdict(code, hasChannel(request[3]));
    default:
        return verdict(code, true);
    }
}

bool UsbAdapter::configure(ByteView request)
{
    const int channel = request[4];
    if (!hasChannel(channel))
        return false;
    if (request[1] == ConfigureChannel) {
        setSettings(channel, {.fd = request[5] != 0,
                              .bitRateSwitch = request[7] != 0,
                              .nonIso = request[6] != 0,
                              .listenOnly = request[8] != 0,
                              .arbitrationTiming = readNumber(request, 9, 4),
                              .dataTiming = readNumber(request, 13, 4)});
        return true;
    }
    ChannelSettings changed = settings(channel);
    std::vector<Filter>& filters = request[6] ? changed.extendedFilters : changed.standardFilters;
    filters.push_back({request[7], readNumber(request, 8, 4), readNumber(request, 12, 4)});
    setSettings(channel, std::move(changed));
    return true;
}

Bytes UsbAdapter::describe() const
{
    const Identity& identity = m_options.identity;
    Bytes reply = verdict(DeviceInformation, true);
    reply[3] = channelCount();
    writeBytes(reply, 4, 3, identity.hardwareVersion);
    writeBytes(reply, 7, 3, identity.firmwareVersion);
    writeBytes(reply, 10, 20, identity.name);
    writeBytes(reply, 30, 16, identity.serialNumber);
    reply[46] = m_options.edition;
    reply[47] = m_options.interfaceKind;
    reply[48] = identity.canFd;
    return reply;
}

std::optional<Bytes> UsbAdapter::acknowledge(ByteView packet)
{
    Bytes acknowledgement{kFramePacketMark, 0, 0, 0};
    if (m_silent)
        return std::nullopt;
    if (const std::optional<PlannedFault> planned = nextFault(kFramePackets))
        return spoil(acknowledgement, *planned);
    if (packet.size() < kFramePacketHeadSize || packet[0] != kFramePacketMark)
        return acknowledgement;
    const std::size_t size = entrySize(packet[1] != 0);
    if (packet.size() != kFramePacketHeadSize + size * packet[2])
        return acknowledgement;

    std::vector<Transmission> frames;
    for (std::size_t at = kFramePacketHeadSize; at < packet.size(); at += size)
        frames.push_back(decodeEntry(packet.subspan(at, size)));
    transmit(std::move(frames));
    acknowledgement[3] = packet[2];
    return acknowledgement;
}

} // namespace sim
