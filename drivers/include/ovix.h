// The device interface, exported under the same names by Fellick (USB adapters) and Dorvex (network adapters).
//
// A caller loads the library that the device type selects and looks the functions up by name; decltype(&Ovix_Receive)
// and so on give their types. The calling order is
//
//   Ovix_OpenDevice, [network: Ovix_Set_Value with ovix::NetValueAddresses], for each channel Ovix_InitCAN and
//   Ovix_StartCAN, then Ovix_Transmit and Ovix_Receive from any thread, for each channel Ovix_ResetCAN,
//   Ovix_CloseDevice.
//
// Callers own the records they pass. Numbers are in host byte order. A call with a handle that the library did not
// issue fails and changes nothing.
#pragma once

#include <cstdint>

#define OVIX_EXPORT extern "C" __attribute__((visibility("default")))

using Ovix_DeviceHandle = void*;
using Ovix_ChannelHandle = void*;

namespace ovix {

// The identifier word.
inline constexpr std::uint32_t IdMask = 0x1FFFFFFF;
inline constexpr std::uint32_t RemoteBit = 1u << 29;
inline constexpr std::uint32_t ExtendedBit = 1u << 30;
inline constexpr std::uint32_t TransportBit = 1u << 31; // the analyser's mark on frames of its J1939 transport sender

// The flags byte.
inline constexpr std::uint8_t BitRateSwitchFlag = 0x01;
inline constexpr std::uint8_t FdFlag = 0x02;
inline constexpr std::uint8_t KindMask = 0x03;
inline constexpr std::uint8_t SentFlag = 0x40; // the analyser's mark on frames it sends

inline constexpr int ClassicDataSize = 8;
inline constexpr int FdDataSize = 64;
inline constexpr int MaxStandardFilters = 128;
inline constexpr int MaxExtendedFilters = 64;
inline constexpr int MaxListedClients = 64;

/// The `wait` of Ovix_Receive that blocks until `max` entries are queued.
inline constexpr std::int32_t WaitForever = -1;

enum FrameKind : std::uint8_t { KindClassic = 0, KindFd = FdFlag, KindFdBrs = FdFlag | BitRateSwitchFlag };
enum SendType : std::uint32_t { SendNormal = 0, SendSelfToSelf = 1 };
enum Protocol : std::uint8_t { ProtocolCan = 0, ProtocolFd = 1, ProtocolFdBrs = 2 };
enum FdStandard : std::uint8_t { FdIso = 0, FdNonIso = 1 };
enum ChannelMode : std::uint8_t { ModeNormal = 0, ModeListenOnly = 1 };
enum FilterFrameType : std::uint8_t { FilterStandard = 0, FilterExtended = 1 };
enum FilterType : std::uint8_t { FilterRange = 0, FilterSingle = 1, FilterMask = 2 };
enum NetMode : std::uint8_t { NetUdp = 0, NetTcpServer = 1, NetTcpClient = 2 }; // the role of the PC

/// Byte 0 of the value code of Ovix_Set_Value and Ovix_Get_Value. Byte 1 is an argument of the USB commands.
enum ValueCode : std::uint8_t {
    UsbValueBlock = 1,     // set: an 80-byte block, as command 0x0A
    UsbValuePlain = 2,     // set: no data, as command 0x0B
    UsbValueByte = 3,      // set: one byte, as command 0x0C
    NetValueAddresses = 4, // set: IP_Info
    NetValueClients = 4,   // get: Ovix_TcpClientList
    NetValueRestart = 5,   // set: the dotted address of the adapter to restart
};

constexpr bool isUsbDeviceType(int type)
{
    return type == 1 || type == 2 || type == 11 || type == 12;
}

constexpr bool isNetworkDeviceType(int type)
{
    return type == 3 || type == 4 || type == 13 || type == 14 || type == 7 || type == 8;
}

/// What Ovix_OpenDevice returns on failure: all bits set.
inline Ovix_DeviceHandle invalidDevice()
{
    return reinterpret_cast<Ovix_DeviceHandle>(std::intptr_t{-1});
}

inline bool isValidDevice(Ovix_DeviceHandle device)
{
    return device != nullptr && device != invalidDevice();
}

} // namespace ovix

/// A received frame or status entry. For a status entry, `id` and `flags` keep the caller's values.
struct Ovix_CANFD_Receive_Data {
    std::uint32_t id;
    std::uint8_t length;
    std::uint8_t error;   // 1: a status entry, whose 8 data bytes carry the CAN controller's status
    std::uint8_t channel; // never written by the libraries
    std::uint8_t flags;
    std::uint8_t data[ovix::FdDataSize]; // only the first `length` bytes are written
    std::uint64_t timestamp;             // microseconds, as the adapter counts them
};

/// A frame to send. The kind of an array's first record decides whether all travel as classic or as CAN FD entries.
struct Ovix_CANFD_Transmit_Data {
    std::uint32_t id;
    std::uint8_t length;
    std::uint8_t reserved;
    std::uint8_t channel; // ignored: the channel handle decides
    std::uint8_t flags;
    std::uint8_t data[ovix::FdDataSize];
    std::uint32_t sendType;
};

struct Ovix_FilterEntry {
    std::uint8_t frameType;  // ovix::FilterFrameType
    std::uint8_t filterType; // ovix::FilterType
    std::uint32_t id1;       // first identifier of a range, or the identifier
    std::uint32_t id2;       // last identifier of a range, or the mask
};

/// The settings of one channel. Dorvex ignores them: network adapters are configured through Ronsel.
struct Ovix_CANFD_InitConfig {
    std::uint8_t protocol;   // ovix::Protocol
    std::uint8_t fdStandard; // ovix::FdStandard
    std::uint32_t arbitrationTiming;
    std::uint32_t dataTiming;
    std::uint8_t workMode; // ovix::ChannelMode
    std::uint32_t extendedFilterCount;
    Ovix_FilterEntry extendedFilters[ovix::MaxExtendedFilters];
    std::uint32_t standardFilterCount;
    Ovix_FilterEntry standardFilters[ovix::MaxStandardFilters];
};

struct Ovix_DeviceInfo {
    std::uint8_t hardwareVersion[3];
    std::uint8_t firmwareVersion[3];
    std::uint8_t edition;
    std::uint8_t interfaceKind; // 0 USB, 1 miniPCIe, 2 PCIe, 3 Bluetooth, 4 Bluetooth+USB, 5 LAN, 6 WIFI, 7 LAN+WIFI
    std::uint8_t canFd;
    std::uint8_t channelCount;
    char serialNumber[20]; // zero-padded; a text of full length has no terminator
    char deviceName[40];   // zero-padded
};

/// The addresses of a network adapter's channels, as zero-terminated dotted texts.
struct IP_Info {
    std::uint8_t workMode; // ovix::NetMode
    char localIp[25];
    std::uint16_t localPort; // UDP and TCP server
    char destinationIp[26];
    std::uint16_t destinationPort; // UDP and TCP client
};

struct Ovix_TcpClientList {
    char addresses[ovix::MaxListedClients][25];
    std::uint32_t count;
};

static_assert(sizeof(Ovix_CANFD_Receive_Data) == 80 && sizeof(Ovix_CANFD_Transmit_Data) == 76);
static_assert(sizeof(Ovix_FilterEntry) == 12 && sizeof(IP_Info) == 56);

/// Opens the index-th USB adapter, or prepares network device record 0 to 15. Fails with ovix::invalidDevice().
OVIX_EXPORT Ovix_DeviceHandle Ovix_OpenDevice(std::uint16_t deviceType, std::uint16_t deviceIndex,
                                              std::uint32_t reserved);
/// The path of the USB adapter opened last, as its removal notice gives it. Empty for network adapters.
OVIX_EXPORT const wchar_t* Ovix_DevPath();
OVIX_EXPORT bool Ovix_CloseDevice(Ovix_DeviceHandle device);
OVIX_EXPORT bool Ovix_isConnected(Ovix_DeviceHandle device);
/// A network adapter's information is known once its first channel is initialised.
OVIX_EXPORT bool Ovix_GetDeviceInfo(Ovix_DeviceHandle device, Ovix_DeviceInfo* info);

/// Null on failure. The handle lasts until Ovix_ResetCAN (USB) or Ovix_CloseDevice (network).
OVIX_EXPORT Ovix_ChannelHandle Ovix_InitCAN(Ovix_DeviceHandle device, std::uint8_t channel,
                                            const Ovix_CANFD_InitConfig* config);
OVIX_EXPORT bool Ovix_StartCAN(Ovix_ChannelHandle channel);
OVIX_EXPORT bool Ovix_ResetCAN(Ovix_ChannelHandle channel);

/// Returns `count`, or 0 on failure.
OVIX_EXPORT std::uint32_t Ovix_Transmit(Ovix_ChannelHandle channel, const Ovix_CANFD_Transmit_Data* frames,
                                        std::uint32_t count);
/// Copies at most `max` entries and returns their number. Fellick first waits for `max` entries: for ever with
/// ovix::WaitForever, else for up to `wait` times 10 ms. Dorvex never waits.
OVIX_EXPORT std::uint32_t Ovix_Receive(Ovix_ChannelHandle channel, Ovix_CANFD_Receive_Data* entries, std::uint32_t max,
                                       std::int32_t wait);
OVIX_EXPORT std::int32_t Ovix_GetReceiveNum(Ovix_ChannelHandle channel);
OVIX_EXPORT void Ovix_ClearBuffer(Ovix_ChannelHandle channel);

/// `code` points to bytes: an ovix::ValueCode and, for the USB codes, one argument.
OVIX_EXPORT bool Ovix_Set_Value(Ovix_DeviceHandle device, const void* code, const void* data);
OVIX_EXPORT std::int32_t Ovix_Get_Value(Ovix_DeviceHandle device, const void* code, void* output);

/// Fellick only: sends a raw command packet and reads the adapter's reply.
OVIX_EXPORT bool Ovix_InternalTransport(Ovix_DeviceHandle device, const std::uint8_t* command,
                                        std::int32_t commandLength, std::uint8_t* reply, std::int32_t replyCapacity,
                                        std::int32_t* replyLength);
