#include "tools/offline/offlineadapter.h"

#include "tools/offline/ovixcanfdinterface.h"

#include <QtEndian>

#include <algorithm>

namespace offline {
namespace {

constexpr quint16 kDeviceType = 1; // for every model
constexpr int kPacketSize = 83;
constexpr int kShortPacketSize = 80;
constexpr std::size_t kMaxFrames = 0xFFFF;

constexpr quint8 kCommandMark = 0x11;
constexpr quint8 kRequest = 0x50;
constexpr quint8 kRefused = 0xD0;

// Byte positions. A reply has its fields where the matching write command has them.
enum HeadByte { Mark, Code, Verdict, Argument, Reason = Argument };
enum ChannelByte { ChannelNumber = 4, Protocol, FdStandard, BitRateSwitch, ArbitrationTiming = 9, DataTiming = 13 };
enum FrameByte { Index = 3, Total = 5, Interval = 7, Times = 11, Channel, Kind, Length, IdWord, Data = 19 };
enum ModeByte { OfflineMode = 3, SendType, RelayMode };

constexpr std::array kKindOfProtocol{ovix::KindClassic, ovix::KindFd, ovix::KindFdBrs};

quint8 protocolOfKind(quint8 kind)
{
    const auto found = std::ranges::find(kKindOfProtocol, kind);
    return found == kKindOfProtocol.end() ? kind : quint8(found - kKindOfProtocol.begin());
}

struct Command {
    quint8 code;
    int requestSize;
    int leastReplySize;
};

constexpr Command kWriteChannel{0x20, kPacketSize, Verdict + 1};
constexpr Command kReadChannel{0x21, kShortPacketSize, DataTiming + 4};
constexpr Command kWriteFrame{0x22, kPacketSize, Verdict + 1};
constexpr Command kReadTotal{0x23, kPacketSize, Argument + 2};
constexpr Command kWriteModes{0x24, kShortPacketSize, Verdict + 1};
constexpr Command kReadModes{0x25, kShortPacketSize, RelayMode + 1};
constexpr Command kReadFrame{0x26, kPacketSize, Data};

using Packet = std::array<quint8, kPacketSize>;

struct Reply {
    Packet bytes{};
    qint32 size = 0;
    std::optional<Refusal> refusal;

    /// An adapter with nothing to tell answers a read with zeros.
    bool hasContent() const { return !refusal && bytes[Mark] != 0; }
};

Reply exchange(Ovix_DeviceHandle device, const Command& command, Packet request = {})
{
    request[Mark] = kCommandMark;
    request[Code] = command.code;
    request[Verdict] = kRequest;

    Reply reply;
    const bool answered = OvixCANFDInterface::getInstance()->internalTransport(
        device, request.data(), command.requestSize, reply.bytes.data(), kPacketSize, &reply.size);
    if (answered && reply.bytes[Verdict] == kRefused)
        reply.refusal = Refusal(reply.bytes[Reason]);
    else if (!answered || reply.size < command.leastReplySize)
        reply.refusal = Refusal::Unknown;
    return reply;
}

Packet encodeFrame(quint16 index, quint16 total, const TaskData& task)
{
    Packet packet{};
    qToBigEndian(index, &packet[Index]);
    qToBigEndian(total, &packet[Total]);
    qToBigEndian(task.interval, &packet[Interval]);
    packet[Times] = task.sendTimes;
    packet[Channel] = task.channel;
    packet[Kind] = kKindOfProtocol.at(task.protocol);
    packet[Length] = task.length;
    qToBigEndian(task.id | (task.remote ? ovix::RemoteBit : 0) | (task.extended ? ovix::ExtendedBit : 0),
                 &packet[IdWord]);
    std::copy_n(task.data.begin(), std::min({task.data.size(), int(task.length), ovix::FdDataSize}), &packet[Data]);
    return packet;
}

TaskData decodeFrame(const Reply& reply)
{
    const Packet& packet = reply.bytes;
    const auto idWord = qFromBigEndian<quint32>(&packet[IdWord]);
    return {.id = idWord & ovix::IdMask,
            .extended = (idWord & ovix::ExtendedBit) != 0,
            .remote = (idWord & ovix::RemoteBit) != 0,
            .protocol = protocolOfKind(packet[Kind]),
            .sendTimes = packet[Times],
            .interval = qFromBigEndian<quint32>(&packet[Interval]),
            .length = packet[Length],
            .channel = packet[Channel],
            .data = QByteArray(reinterpret_cast<const char*>(&packet[Data]),
                               std::min<int>(packet[Length], reply.size - Data))};
}

} // namespace

std::unique_ptr<OfflineAdapter> OfflineAdapter::open()
{
    const Ovix_DeviceHandle device = OvixCANFDInterface::getInstance()->openDevice(kDeviceType, 0, 0);
    return ovix::isValidDevice(device) ? std::make_unique<OfflineAdapter>(device) : nullptr;
}

OfflineAdapter::~OfflineAdapter()
{
    OvixCANFDInterface::getInstance()->closeDevice(m_device);
}

bool OfflineAdapter::hasOfflineFunctions() const
{
    Ovix_DeviceInfo info{};
    if (const auto getDeviceInfo = OvixCANFDInterface::getInstance()->getDeviceInfo)
        getDeviceInfo(m_device, &info);
    return info.edition != 0;
}

std::optional<Refusal> OfflineAdapter::writeChannel(int channel, const Ovix_CANParam& param)
{
    Packet request{};
    request[ChannelNumber] = quint8(channel);
    request[Protocol] = quint8(param.protocol);
    request[FdStandard] = quint8(param.fdStandard);
    request[BitRateSwitch] = quint8(param.bitRateSwitch);
    qToBigEndian(param.arbitrationTiming, &request[ArbitrationTiming]);
    qToBigEndian(param.dataTiming, &request[DataTiming]);
    return exchange(m_device, kWriteChannel, request).refusal;
}

std::optional<Refusal> OfflineAdapter::writeList(const std::vector<TaskData>& tasks)
{
    if (tasks.size() > kMaxFrames)
        return Refusal::FrameTotal;
    // A frame of zeros, with the total 0, empties the stored list.
    if (tasks.empty())
        return exchange(m_device, kWriteFrame).refusal;
    for (quint16 index = 0; const TaskData& task : tasks) {
        const Packet request = encodeFrame(index++, quint16(tasks.size()), task);
        if (const auto refusal = exchange(m_device, kWriteFrame, request).refusal)
            return refusal;
    }
    return std::nullopt;
}

bool OfflineAdapter::writeModes(const Modes& modes)
{
    Packet request{};
    request[OfflineMode] = modes.offline;
    request[SendType] = quint8(modes.sendType);
    request[RelayMode] = modes.relay;
    return !exchange(m_device, kWriteModes, request).refusal;
}

std::optional<Ovix_CANParam> OfflineAdapter::readChannel(int channel)
{
    Packet request{};
    request[Argument] = quint8(channel);
    const Reply reply = exchange(m_device, kReadChannel, request);
    if (!reply.hasContent())
        return std::nullopt;
    return Ovix_CANParam{.arbitrationTiming = qFromBigEndian<quint32>(&reply.bytes[ArbitrationTiming]),
                         .dataTiming = qFromBigEndian<quint32>(&reply.bytes[DataTiming]),
                         .protocol = reply.bytes[Protocol],
                         .fdStandard = reply.bytes[FdStandard],
                         .bitRateSwitch = reply.bytes[BitRateSwitch]};
}

std::optional<std::vector<TaskData>> OfflineAdapter::readList()
{
    const Reply total = exchange(m_device, kReadTotal);
    if (!total.hasContent())
        return std::nullopt;
    std::vector<TaskData> tasks(qFromBigEndian<quint16>(&total.bytes[Argument]));
    for (quint16 index = 0; TaskData & task : tasks) {
        Packet request{};
        qToBigEndian(index++, &request[Index]);
        const Reply reply = exchange(m_device, kReadFrame, request);
        if (reply.refusal || !isDataLength(reply.bytes[Length]))
            return std::nullopt;
        task = decodeFrame(reply);
    }
    return tasks;
}

std::optional<Modes> OfflineAdapter::readModes()
{
    const Reply reply = exchange(m_device, kReadModes);
    if (reply.refusal)
        return std::nullopt;
    return Modes{reply.bytes[OfflineMode] == 1, reply.bytes[SendType], reply.bytes[RelayMode] == 1};
}

} // namespace offline
