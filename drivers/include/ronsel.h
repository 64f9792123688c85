// Ronsel: finds network adapters and reads and writes their settings over UDP port 8800. Link `ronsel`.
//
// Ovix_ServerInit comes first. Adapters are named by their dotted IPv4 text. Every operation returns with its reply,
// or gives up after about 110 ms (reads), 550 ms (the Wi-Fi read) or 200 ms (writes); nothing is retried. A read
// returns true when a valid reply came and zeroes its record otherwise; a write returns true when the adapter
// acknowledged it with status 0.
//
// Apart from the filter lists the records have no gaps, their numbers are big-endian and their texts zero-padded.
#pragma once

#include "drivers/include/ovix.h"

namespace ronsel {

inline constexpr int MaxDevicesPerCall = 256;
inline constexpr int MaxLanTargets = 16;
inline constexpr int MaxWifiTargets = 7;

enum FilterKind : std::uint8_t { StandardKind = 0, ExtendedKind = 1 };
enum TcpProtocol : std::uint8_t { Udp = 1, TcpServer = 2, TcpClient = 3 }; // the role of the adapter
enum WifiMode : std::uint8_t { Station = 1, AccessPoint = 2 };

struct Filter {
    std::uint8_t type; // ovix::FilterType
    std::uint8_t reserved[3];
    std::uint32_t id1;
    std::uint32_t id2;
};

/// In host byte order.
template <int Capacity>
struct FilterList {
    std::uint32_t count;
    Filter entries[Capacity];
};
using StandardFilters = FilterList<ovix::MaxStandardFilters>;
using ExtendedFilters = FilterList<ovix::MaxExtendedFilters>;

} // namespace ronsel

/// One answer to a search.
struct DeviceInfo {
    std::uint8_t mac[6];
    std::uint8_t ip[4];
    char deviceType[20];
};

/// A write sends the first three fields only.
struct DeviceBasicInfo {
    std::uint8_t properties[5];
    std::uint8_t lanEnabled;
    std::uint8_t wifiEnabled;
    std::uint8_t reserved[4];
    std::uint8_t canFd;
    std::uint8_t interfaceKind; // as in Ovix_DeviceInfo
    std::uint8_t channelCount;
    std::uint8_t firmwareVersion[3];
    std::uint8_t hardwareVersion[3];
    char descriptor[20];
    char serialNumber[20];
};

/// The timing words are big-endian after a read, but in host byte order for a write.
struct CANConfig {
    std::uint8_t channel;
    std::uint8_t workMode; // ovix::ChannelMode
    std::uint8_t canFd;
    std::uint8_t bitRateSwitch;
    std::uint8_t fdStandard; // ovix::FdStandard
    std::uint8_t arbitrationTiming[4];
    std::uint8_t dataTiming[4];
};

/// One channel's filters. A call reads or writes one of the two lists.
struct Standard_Extend {
    ronsel::StandardFilters standard;
    ronsel::ExtendedFilters extended;
};

/// An address that the adapter sends or connects to.
struct iPconfig {
    std::uint8_t port[2];
    std::uint8_t ip[4];
};

struct IPInfo {
    std::uint8_t ip[4];
    std::uint8_t port[2];
    std::uint8_t mac[6];
    std::uint8_t subnetMask[4];
    std::uint8_t gateway[4];
    std::uint8_t reserved1[8];
    std::uint8_t tcpProtocol; // ronsel::TcpProtocol
    std::uint8_t dhcp;
    std::uint8_t reserved2[2];
    std::uint8_t maxPackages;
    std::uint8_t timeout[2]; // milliseconds
    std::uint8_t reserved3[7];
    std::uint8_t targetCount;
    iPconfig targets[ronsel::MaxLanTargets];
};

struct WIFIConfig {
    struct Network {
        char name[33];
        char password[33];
        std::uint8_t ip[4];
        std::uint8_t gateway[4];
        std::uint8_t subnetMask[4];
        std::uint8_t mac[6];
    };
    struct Radio {
        std::uint8_t dhcp;
        std::uint8_t channel;
        // 0 OPEN, 1 WEP64, 2 WEP128, 3 WPA_PSK_TKIP, 4 WPA_PSK_AES, 5 WPA2_PSK_TKIP, 6 WPA2_PSK_AES
        std::uint8_t encryption;
    };

    std::uint8_t mode; // ronsel::WifiMode
    Network accessPoint;
    Network station;
    Radio accessPointRadio;
    Radio stationRadio;
    std::uint8_t port[2];
    std::uint8_t tcpProtocol; // ronsel::TcpProtocol
    std::uint8_t maxPackages;
    std::uint8_t timeout[2]; // milliseconds
    std::uint8_t targetCount;
    iPconfig targets[ronsel::MaxWifiTargets];
    std::uint8_t reserved[22];
    std::uint8_t padding[2]; // never sent; 0 after a read
};

static_assert(sizeof(DeviceInfo) == 30 && sizeof(DeviceBasicInfo) == 60 && sizeof(CANConfig) == 13);
static_assert(sizeof(ronsel::StandardFilters) == 1540 && sizeof(ronsel::ExtendedFilters) == 772);
static_assert(sizeof(Standard_Extend) == 2312 && sizeof(IPInfo) == 139 && sizeof(WIFIConfig) == 248);

/// Binds the library's socket; a null address means any. Returns 0 on success.
OVIX_EXPORT std::int32_t Ovix_ServerInit(std::uint16_t localPort, const char* localIp);
OVIX_EXPORT void Ovix_Close();

/// Broadcasts a search and collects the answers in the background for 20 s. Nonzero when the search has started.
OVIX_EXPORT std::int32_t Ovix_SearchDevice();
/// Hands over the answers collected since the last call, at most ronsel::MaxDevicesPerCall, and returns their number.
OVIX_EXPORT std::int32_t Ovix_GetDevice(DeviceInfo* devices);
/// Ends the search, and discards its answers and up to 2n - 2 waiting datagrams. Returns an empty text.
OVIX_EXPORT const char* Ovix_Readbuf(std::int32_t n);

OVIX_EXPORT bool Ovix_ReadDeviceProperty(const char* ip, DeviceBasicInfo* info);
OVIX_EXPORT bool Ovix_WriteDeviceProperty(const char* ip, const DeviceBasicInfo* info);
OVIX_EXPORT bool Ovix_ReadCanConfig(std::uint8_t channel, const char* ip, CANConfig* config);
OVIX_EXPORT bool Ovix_WriteCanConfig(const char* ip, const CANConfig* config);
OVIX_EXPORT bool Ovix_ReadIPConfig(const char* ip, IPInfo* info);
OVIX_EXPORT bool Ovix_WriteIpConfig(const char* ip, const IPInfo* info);
OVIX_EXPORT bool Ovix_ReadWIFIConfig(const char* ip, WIFIConfig* config);
OVIX_EXPORT bool Ovix_WriteWIFIConfig(const char* ip, const WIFIConfig* config);

// Mind the order: the reads take (channel, kind), the writes (kind, channel).
OVIX_EXPORT bool Ovix_ReadCanFilterStandard(const char* ip, std::uint8_t channel, std::uint8_t kind,
                                            ronsel::StandardFilters* list);
OVIX_EXPORT bool Ovix_ReadCanFilterExtend(const char* ip, std::uint8_t channel, std::uint8_t kind,
                                          ronsel::ExtendedFilters* list);
OVIX_EXPORT bool Ovix_WriteCanFilterStandard(const char* ip, std::uint8_t kind, std::uint8_t channel,
                                             const ronsel::StandardFilters* list);
OVIX_EXPORT bool Ovix_WriteCanFilterExtend(const char* ip, std::uint8_t kind, std::uint8_t channel,
                                           const ronsel::ExtendedFilters* list);

/// Restores the factory settings. True when the adapter answered.
OVIX_EXPORT bool Ovix_Default(const char* ip);
/// Asks the adapter to restart and awaits no answer. Returns the 16 bytes sent, or -1.
OVIX_EXPORT std::int32_t Ovix_DeviceReset(const char* ip);
