#include "tools/netsetup/settings/rows.h"

#include <QCoreApplication>

#include <cstddef>

#define PLACE(Record, member)                                                                                          \
    Place                                                                                                              \
    {                                                                                                                  \
        offsetof(Record, member), sizeof(Record{}.member)                                                              \
    }

namespace netsetup {
namespace {

constexpr const char* kCustomize = QT_TRANSLATE_NOOP("Quessa", "Customize");

// The values of the controller's nominal and data bit timing registers at its 40 MHz clock.
constexpr Option kABaudRateTable[] = {
    {"5K", 0x01F30C01},   {"10K", 0x00F90C01},  {"20K", 0x007C0C01},  {"40K", 0x00182104},   {"50K", 0x00310C01},
    {"80K", 0x00180F02},  {"100K", 0x00180C01}, {"125K", 0x00130C01}, {"200K", 0x00042104},  {"250K", 0x00090C01},
    {"400K", 0x00090601}, {"500K", 0x00070601}, {"800K", 0x00040502}, {"1000K", 0x00040401}, {kCustomize},
};
constexpr Option kDBaudRateTable[] = {
    {"100K", 0x00180C10}, {"125K", 0x00130C10}, {"200K", 0x00180410}, {"250K", 0x00090C10},
    {"400K", 0x00180100}, {"500K", 0x00070610}, {"800K", 0x00040520}, {"1M", 0x00040410},
    {"2M", 0x00040100},   {"4M", 0x00000520},   {"5M", 0x00000410},   {kCustomize},
};

constexpr Option kFdSupport[] = {{QT_TRANSLATE_NOOP("Quessa", "NonSupport")}, {QT_TRANSLATE_NOOP("Quessa", "Support")}};
constexpr Option kInterfaceNames[] = {{"USB"},           {"miniPCIe"}, {"PCIe"}, {"Bluetooth"},
                                      {"Bluetooth+USB"}, {"LAN"},      {"WIFI"}, {"LAN +WIFI"}};
constexpr Option kWorkModes[] = {{QT_TRANSLATE_NOOP("Quessa", "Normal")}, {QT_TRANSLATE_NOOP("Quessa", "Listen")}};
constexpr Option kProtocols[] = {{"CAN"}, {"CANFD"}, {QT_TRANSLATE_NOOP("Quessa", "CANFD BRS")}};
constexpr Option kFdStandards[] = {{"ISO"}, {"Non-ISO"}};
constexpr Option kTcpProtocols[] = {
    {"UDP"}, {QT_TRANSLATE_NOOP("Quessa", "TCP Server")}, {QT_TRANSLATE_NOOP("Quessa", "TCP Client")}};
constexpr Option kLanDhcp[] = {{QT_TRANSLATE_NOOP("Quessa", "Close")}, {QT_TRANSLATE_NOOP("Quessa", "OPen")}};
constexpr Option kWifiDhcp[] = {{QT_TRANSLATE_NOOP("Quessa", "Close")}, {QT_TRANSLATE_NOOP("Quessa", "Open")}};
constexpr Option kWifiModes[] = {{"STA"}, {"AP"}};
constexpr Option kRadioChannels[] = {{"1"}, {"2"}, {"3"},  {"4"},  {"5"},  {"6"}, {"7"},
                                     {"8"}, {"9"}, {"10"}, {"11"}, {"12"}, {"13"}};
constexpr Option kEncryptions[] = {{"OPEN"},        {QT_TRANSLATE_NOOP("Quessa", "WEP64")},
                                   {"WEP128"},      {"WPA_PSK_TKIP"},
                                   {"WPA_PSK_AES"}, {"WPA2_PSK_TKIP"},
                                   {"WPA2_PSK_AES"}};

constexpr int kInterfaceSwitchRows = 2; // only an adapter with Wi-Fi shows them
constexpr Row kDevice[] = {
    {.key = "LANEnalbe",
     .label = QT_TRANSLATE_NOOP("Quessa", "LAN Enalbe"),
     .kind = Kind::Check,
     .place = PLACE(DeviceBasicInfo, lanEnabled),
     .fileLabel = QT_TRANSLATE_NOOP("Quessa", "LANEnalbe")},
    {.key = "WIFIEnable",
     .label = QT_TRANSLATE_NOOP("Quessa", "WIFI Enable"),
     .kind = Kind::Check,
     .place = PLACE(DeviceBasicInfo, wifiEnabled),
     .fileLabel = QT_TRANSLATE_NOOP("Quessa", "WIFIEnable")},
    {"is CANFD", QT_TRANSLATE_NOOP("Quessa", "is CANFD"), Kind::FdSupport, PLACE(DeviceBasicInfo, canFd), kFdSupport},
    {"Interface Type", QT_TRANSLATE_NOOP("Quessa", "Interface Type"), Kind::InterfaceName,
     PLACE(DeviceBasicInfo, interfaceKind), kInterfaceNames},
    {key::kChannelCount, QT_TRANSLATE_NOOP("Quessa", "CAN Num"), Kind::ChannelCount,
     PLACE(DeviceBasicInfo, channelCount)},
    {"Firmware Version", QT_TRANSLATE_NOOP("Quessa", "Firmware Version"), Kind::Version,
     PLACE(DeviceBasicInfo, firmwareVersion)},
    {"Hardware Version", QT_TRANSLATE_NOOP("Quessa", "Hardware Version"), Kind::Version,
     PLACE(DeviceBasicInfo, hardwareVersion)},
    {.key = "Device Descriport",
     .label = QT_TRANSLATE_NOOP("Quessa", "Device Descriptor"),
     .kind = Kind::Description,
     .place = PLACE(DeviceBasicInfo, descriptor),
     .fileLabel = QT_TRANSLATE_NOOP("Quessa", "Device Descriport")},
    {.key = "Device Serical",
     .label = QT_TRANSLATE_NOOP("Quessa", "Device Serial"),
     .kind = Kind::Description,
     .place = PLACE(DeviceBasicInfo, serialNumber),
     .fileLabel = QT_TRANSLATE_NOOP("Quessa", "Device Serical")},
};

constexpr Row kChannel[] = {
    {"CAN Work Mode", QT_TRANSLATE_NOOP("Quessa", "CAN Work Mode"), Kind::Choice, PLACE(CANConfig, workMode),
     kWorkModes},
    {key::kCanProtocol,
     QT_TRANSLATE_NOOP("Quessa", "CAN Protocol"),
     Kind::Protocol,
     {offsetof(CANConfig, canFd), 2},
     kProtocols},
    {"CANFD SPEC", QT_TRANSLATE_NOOP("Quessa", "CANFD SPEC"), Kind::Choice, PLACE(CANConfig, fdStandard), kFdStandards},
    {"BTR_A", QT_TRANSLATE_NOOP("Quessa", "BTR_A"), Kind::Rate, PLACE(CANConfig, arbitrationTiming), kABaudRateTable},
    {"BTR_A Value", QT_TRANSLATE_NOOP("Quessa", "BTR_A Value(0x)"), Kind::TimingWord,
     PLACE(CANConfig, arbitrationTiming)},
    {"BTR_D", QT_TRANSLATE_NOOP("Quessa", "BTR_D"), Kind::Rate, PLACE(CANConfig, dataTiming), kDBaudRateTable,
     Group::DataRate},
    {"BTR_D Value",
     QT_TRANSLATE_NOOP("Quessa", "BTR_D Value(0x)"),
     Kind::TimingWord,
     PLACE(CANConfig, dataTiming),
     {},
     Group::DataRate},
};

constexpr Row kLan[] = {
    {.key = "MAC Addr",
     .label = QT_TRANSLATE_NOOP("Quessa", "Mac Addr"),
     .kind = Kind::Mac,
     .place = PLACE(IPInfo, mac),
     .fileLabel = QT_TRANSLATE_NOOP("Quessa", "MAC Addr")},
    {"IP Addr", QT_TRANSLATE_NOOP("Quessa", "IP Addr"), Kind::Address, PLACE(IPInfo, ip)},
    {"Device Port", QT_TRANSLATE_NOOP("Quessa", "Device Port"), Kind::Port, PLACE(IPInfo, port)},
    {"Subnet Mask", QT_TRANSLATE_NOOP("Quessa", "Subnet Mask"), Kind::Address, PLACE(IPInfo, subnetMask)},
    {"Gateway", QT_TRANSLATE_NOOP("Quessa", "Gateway"), Kind::Address, PLACE(IPInfo, gateway)},
    {.key = key::kTcpProtocol,
     .label = QT_TRANSLATE_NOOP("Quessa", "TCP Protocol"),
     .kind = Kind::Choice,
     .place = PLACE(IPInfo, tcpProtocol),
     .options = kTcpProtocols,
     .firstCode = ronsel::Udp},
    {"DHCP Enable", QT_TRANSLATE_NOOP("Quessa", "DHCP Enable"), Kind::Choice, PLACE(IPInfo, dhcp), kLanDhcp},
    {"Max Packages", QT_TRANSLATE_NOOP("Quessa", "Max Packages"), Kind::Packages, PLACE(IPInfo, maxPackages)},
    {"Timeout Interval", QT_TRANSLATE_NOOP("Quessa", "Timeout Interval (ms)"), Kind::Timeout, PLACE(IPInfo, timeout)},
};

constexpr Row kWifi[] = {
    {.key = key::kWifiMode,
     .label = QT_TRANSLATE_NOOP("Quessa", "WIFI Mode"),
     .kind = Kind::Choice,
     .place = PLACE(WIFIConfig, mode),
     .options = kWifiModes,
     .firstCode = ronsel::Station},
    {"AP Name",
     QT_TRANSLATE_NOOP("Quessa", "AP Name"),
     Kind::Name,
     PLACE(WIFIConfig, accessPoint.name),
     {},
     Group::AccessPoint},
    {"AP PW",
     QT_TRANSLATE_NOOP("Quessa", "AP Password"),
     Kind::Password,
     PLACE(WIFIConfig, accessPoint.password),
     {},
     Group::AccessPoint},
    {"AP IPAddr",
     QT_TRANSLATE_NOOP("Quessa", "AP IP Addr"),
     Kind::Address,
     PLACE(WIFIConfig, accessPoint.ip),
     {},
     Group::AccessPoint},
    {"AP Gateway",
     QT_TRANSLATE_NOOP("Quessa", "AP Gateway"),
     Kind::Address,
     PLACE(WIFIConfig, accessPoint.gateway),
     {},
     Group::AccessPoint},
    {"AP Subnet Mask",
     QT_TRANSLATE_NOOP("Quessa", "AP Subnet Mask"),
     Kind::Address,
     PLACE(WIFIConfig, accessPoint.subnetMask),
     {},
     Group::AccessPoint},
    {.key = "AP Mac",
     .label = QT_TRANSLATE_NOOP("Quessa", "AP Mac Addr"),
     .kind = Kind::Mac,
     .place = PLACE(WIFIConfig, accessPoint.mac),
     .group = Group::AccessPoint,
     .fileLabel = QT_TRANSLATE_NOOP("Quessa", "AP Mac")},
    {"AP DHCP", QT_TRANSLATE_NOOP("Quessa", "AP DHCP"), Kind::Choice, PLACE(WIFIConfig, accessPointRadio.dhcp),
     kWifiDhcp, Group::AccessPoint},
    {.key = "AP Information",
     .label = QT_TRANSLATE_NOOP("Quessa", "AP COMM Channel"),
     .kind = Kind::Choice,
     .place = PLACE(WIFIConfig, accessPointRadio.channel),
     .options = kRadioChannels,
     .group = Group::AccessPoint,
     .firstCode = 1,
     .exportsCode = true},
    {"AP Encry Mode", QT_TRANSLATE_NOOP("Quessa", "AP Encry Mode"), Kind::Choice,
     PLACE(WIFIConfig, accessPointRadio.encryption), kEncryptions, Group::AccessPoint},
    {"Target Name",
     QT_TRANSLATE_NOOP("Quessa", "Target Name"),
     Kind::Name,
     PLACE(WIFIConfig, station.name),
     {},
     Group::Station},
    {"Target PW",
     QT_TRANSLATE_NOOP("Quessa", "Target Password"),
     Kind::Password,
     PLACE(WIFIConfig, station.password),
     {},
     Group::Station},
    {"STA IPAddr",
     QT_TRANSLATE_NOOP("Quessa", "STA IP Addr"),
     Kind::Address,
     PLACE(WIFIConfig, station.ip),
     {},
     Group::Station},
    {"STA Gateway",
     QT_TRANSLATE_NOOP("Quessa", "STA Gateway"),
     Kind::Address,
     PLACE(WIFIConfig, station.gateway),
     {},
     Group::Station},
    {"STA Subnet Mask",
     QT_TRANSLATE_NOOP("Quessa", "STA Subnet Mask"),
     Kind::Address,
     PLACE(WIFIConfig, station.subnetMask),
     {},
     Group::Station},
    {"STA MAC", QT_TRANSLATE_NOOP("Quessa", "STA MAC"), Kind::Mac, PLACE(WIFIConfig, station.mac), {}, Group::Station},
    {"STA DHCP", QT_TRANSLATE_NOOP("Quessa", "STA DHCP"), Kind::Choice, PLACE(WIFIConfig, stationRadio.dhcp), kWifiDhcp,
     Group::Station},
    {.key = "STA Information",
     .label = QT_TRANSLATE_NOOP("Quessa", "STA COMM Channel"),
     .kind = Kind::Choice,
     .place = PLACE(WIFIConfig, stationRadio.channel),
     .options = kRadioChannels,
     .group = Group::Station,
     .firstCode = 1,
     .exportsCode = true},
    {"STA Encry Mode", QT_TRANSLATE_NOOP("Quessa", "STA Encry Mode"), Kind::Choice,
     PLACE(WIFIConfig, stationRadio.encryption), kEncryptions, Group::Station},
    {"Local Port", QT_TRANSLATE_NOOP("Quessa", "Local Port"), Kind::Port, PLACE(WIFIConfig, port)},
    {.key = "WIFI TCP Protocol",
     .label = QT_TRANSLATE_NOOP("Quessa", "WIFI TCP Protocol"),
     .kind = Kind::Choice,
     .place = PLACE(WIFIConfig, tcpProtocol),
     .options = kTcpProtocols,
     .firstCode = ronsel::Udp,
     .exportsCode = true},
    {"Max Packages", QT_TRANSLATE_NOOP("Quessa", "Max Packages"), Kind::Packages, PLACE(WIFIConfig, maxPackages)},
    {"Timeout Interval", QT_TRANSLATE_NOOP("Quessa", "Timeout Interval (ms)"), Kind::Timeout,
     PLACE(WIFIConfig, timeout)},
};

} // namespace

Rows deviceRows(const AdapterSettings& settings)
{
    return Rows(kDevice).subspan(settings.hasWifi() ? 0 : kInterfaceSwitchRows);
}

Rows channelRows()
{
    return kChannel;
}

Rows lanRows()
{
    return kLan;
}

Rows wifiRows()
{
    return kWifi;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("Quessa", text);
}

} // namespace netsetup
