#include "drivers/usb/packets.h"

namespace fellick {

namespace {

enum Code : std::uint8_t {
    DeviceInformation = 0x03,
    ConfigureChannel = 0x04,
    AddFilter = 0x05,
    StartChannel = 0x06,
    StopChannel = 0x07,
    SetBlock = 0x0A,
    SetPlain = 0x0B,
    SetByte = 0x0C,
};

constexpr std::uint8_t kCommandMark = 0x11;
constexpr std::size_t kCommandSize = 51;
constexpr std::size_t kBlockCommandSize = 83;
constexpr std::size_t kValueCommandSize = 48;

constexpr std::uint8_t kFrameMark = 0x21;
constexpr std::size_t kFrameHeadSize = 3;
constexpr std::size_t kAcknowledgementSize = 4;
constexpr std::uint8_t kStatusBit = 0x80;
constexpr std::uint8_t kChannelMask = 0x0F;

/// `fields` start at byte 3.
Bytes command(Code code, std::initializer_list<std::uint8_t> fields = {}, std::size_t size = kCommandSize)
{
    Bytes packet(size);
    packet[0] = kCommandMark;
    packet[1] = code;
    packet[2] = code == SetBlock ? 0x50 : 0x30;
    std::ranges::copy(fields, packet.begin() + 3);
    return packet;
}

template <std::size_t Capacity>
void appendFilters(std::vector<Bytes>& commands, std::uint8_t channel, const Ovix_FilterEntry (&filters)[Capacity],
                   std::size_t count)
{
    for (std::uint8_t position = 0; position < std::min(count, Capacity); ++position) {
        const Ovix_FilterEntry& filter = filters[position];
        Bytes& packet =
            commands.emplace_back(command(AddFilter, {0, channel, position, filter.frameType, filter.filterType}));
        writeBig(packet, 8, filter.id1);
        writeBig(packet, 12, filter.id2);
    }
}

Bytes blockCommand(std::uint8_t argument, const std::uint8_t* block)
{
    Bytes packet = command(SetBlock, {0, 0, block[2], block[0]}, kBlockCommandSize);
    writeField(packet, 7, block + 3, 4);
    packet[12] = argument;
    packet[13] = block[15];
    packet[14] = block[12];
    writeField(packet, 15, block + 7, 4);
    writeField(packet, 19, block + 16, FdDataSize);
    return packet;
}

} // namespace

Bytes deviceInfoCommand()
{
    return command(DeviceInformation);
}

void readDeviceInfo(ByteView reply, Ovix_DeviceInfo& info)
{
    info = {};
    info.channelCount = reply[3];
    readField(info.hardwareVersion, reply, 4);
    readField(info.firmwareVersion, reply, 7);
    readField(info.deviceName, reply, 10, 20);
    readField(info.serialNumber, reply, 30, 16);
    info.edition = reply[46];
    info.interfaceKind = reply[47];
    info.canFd = reply[48];
}

std::vector<Bytes> configurationCommands(std::uint8_t channel, const Ovix_CANFD_InitConfig& config)
{
    const bool bitRateSwitch = config.protocol == ProtocolFdBrs;
    const std::uint8_t protocol = bitRateSwitch ? std::uint8_t{ProtocolFd} : config.protocol;
    std::vector<Bytes> commands{
        command(ConfigureChannel, {0, channel, protocol, config.fdStandard, bitRateSwitch, config.workMode})};
    writeBig(commands.front(), 9, config.arbitrationTiming);
    writeBig(commands.front(), 13, config.dataTiming);
    appendFilters(commands, channel, config.standardFilters, config.standardFilterCount);
    appendFilters(commands, channel, config.extendedFilters, config.extendedFilterCount);
    return commands;
}

Bytes startCommand(std::uint8_t channel)
{
    return command(StartChannel, {channel});
}

Bytes stopCommand(std::uint8_t channel)
{
    return command(StopChannel, {channel});
}

std::optional<Bytes> valueCommand(const std::uint8_t* code, const std::uint8_t* data)
{
    if (code[0] == UsbValueBlock && data)
        return blockCommand(code[1], data);
    if (code[0] == UsbValuePlain)
        return command(SetPlain, {code[1]}, kValueCommandSize);
    if (code[0] == UsbValueByte && data)
        return command(SetByte, {code[1], data[0]}, kValueCommandSize);
    return std::nullopt;
}

Bytes framePacket(std::uint8_t channel, Layout layout, TransmitFrames frames)
{
    Bytes packet{kFrameMark, layout, static_cast<std::uint8_t>(frames.size())};
    packet.resize(kFrameHeadSize + frames.size() * entrySize(layout));
    ByteRoom entry = ByteRoom(packet).subspan(kFrameHeadSize);
    for (const Ovix_CANFD_Transmit_Data& frame : frames) {
        entry[9] = frame.sendType << 4 | channel;
        entry[10] = frame.flags;
        entry[11] = frame.length;
        writeBig(entry, 12, frame.id);
        writeField(entry, kEntryHeadSize, frame.data, frame.length);
        entry = entry.subspan(entrySize(layout));
    }
    return packet;
}

bool acknowledges(ByteView acknowledgement, std::size_t frameCount)
{
    return acknowledgement.size() == kAcknowledgementSize && acknowledgement[3] == frameCount;
}

void readFramePacket(ByteView packet, std::vector<ReceivedEntry>& entries)
{
    if (packet.size() < kFrameHeadSize)
        return;
    const std::size_t size = entrySize(packet[1] == ClassicLayout ? ClassicLayout : FdLayout);
    if (packet.size() != kFrameHeadSize + packet[2] * size)
        return;
    for (std::size_t at = kFrameHeadSize; at < packet.size(); at += size) {
        const ByteView bytes = packet.subspan(at, size);
        ReceivedEntry& entry = entries.emplace_back(readEntry(bytes, bytes[9] & kStatusBit, bytes[11]));
        entry.channel = bytes[9] & kChannelMask;
        entry.flags = bytes[10];
        entry.id = readBig<std::uint32_t>(bytes, 12);
    }
}

} // namespace fellick
