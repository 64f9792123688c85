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

constexpr std::uint8_t CommandMark = 0x11;
constexpr std::size_t CommandSize = 51;
constexpr std::size_t BlockCommandSize = 83;
constexpr std::size_t ValueCommandSize = 48;

constexpr std::uint8_t FrameMark = 0x21;
constexpr std::size_t FrameHeadSize = 3;
constexpr std::size_t AcknowledgementSize = 4;
constexpr std::uint8_t StatusBit = 0x80;
constexpr std::uint8_t ChannelMask = 0x0F;

/// `fields` start at byte 3.
Bytes command(Code code, std::initializer_list<std::uint8_t> fields = {}, std::size_t size = CommandSize)
{
    Bytes packet(size);
    packet[0] = CommandMark;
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
    Bytes packet = command(SetBlock, {0, 0, block[2], block[0]}, BlockCommandSize);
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
        return command(SetPlain, {code[1]}, ValueCommandSize);
    if (code[0] == UsbValueByte && data)
        return command(SetByte, {code[1], data[0]}, ValueCommandSize);
    return std::nullopt;
}

Bytes framePacket(std::uint8_t channel, Layout layout, TransmitFrames frames)
{
    Bytes packet{FrameMark, layout, static_cast<std::uint8_t>(frames.size())};
    packet.resize(FrameHeadSize + frames.size() * entrySize(layout));
    ByteRoom entry = ByteRoom(packet).subspan(FrameHeadSize);
    for (const Ovix_CANFD_Transmit_Data& frame : frames) {
        entry[9] = frame.sendType << 4 | channel;
        entry[10] = frame.flags;
        entry[11] = frame.length;
        writeBig(entry, 12, frame.id);
        writeField(entry, EntryHeadSize, frame.data, frame.length);
        entry = entry.subspan(entrySize(layout));
    }
    return packet;
}

bool acknowledges(ByteView acknowledgement, std::size_t frameCount)
{
    return acknowledgement.size() == AcknowledgementSize && acknowledgement[3] == frameCount;
}

void readFramePacket(ByteView packet, std::vector<ReceivedEntry>& entries)
{
    if (packet.size() < FrameHeadSize)
        return;
    const std::size_t size = entrySize(packet[1] == ClassicLayout ? ClassicLayout : FdLayout);
    if (packet.size() != FrameHeadSize + packet[2] * size)
        return;
    for (std::size_t at = FrameHeadSize; at < packet.size(); at += size) {
        const ByteView bytes = packet.subspan(at, size);
        ReceivedEntry& entry = entries.emplace_back(readEntry(bytes, bytes[9] & StatusBit, bytes[11]));
        entry.channel = bytes[9] & ChannelMask;
        entry.flags = bytes[10];
        entry.id = readBig<std::uint32_t>(bytes, 12);
    }
}

} // namespace fellick
