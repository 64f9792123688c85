// The operations of the configuration protocol.

#include "drivers/common/instance.h"
#include "drivers/netsetup/client.h"
#include "drivers/netsetup/records.h"

using namespace ronsel;
using namespace std::chrono_literals;
using config::Command;
using config::kReadPatience;
using config::Patience;

namespace {

constexpr Patience kWifiReadPatience{50, kReadPatience.interval};
constexpr Patience kWritePatience{100, 2ms};
constexpr auto kPauseBeforeDefaults = 10ms;

std::shared_ptr<Client> client()
{
    return instance<Client>();
}

/// A text that is no address gives 0.0.0.0, to which nothing is sent.
Address adapterAddress(const char* ip)
{
    return parseAddress(ip ? ip : "").value_or(Address::any());
}

/// Zeroes the record and asks for its content.
template <typename Record>
std::optional<Bytes> ask(const char* ip, const Command& command, Record* record, const Bytes& payload = {},
                         Patience patience = kReadPatience)
{
    if (!record)
        return std::nullopt;
    *record = {};
    return client()->exchange(adapterAddress(ip), command, payload, patience);
}

template <typename Record>
bool readPlain(const char* ip, const Command& command, Record* record, const Bytes& payload = {},
               Patience patience = kReadPatience)
{
    const std::optional<Bytes> reply = ask(ip, command, record, payload, patience);
    if (reply)
        readField(*record, *reply, config::kPayloadStart, command.replyPayloadSize);
    return reply.has_value();
}

template <typename List>
bool readFilterList(const char* ip, std::uint8_t channel, std::uint8_t kind, List* list)
{
    const std::optional<Bytes> reply = ask(ip, config::kReadFilters, list, {channel, kind});
    return reply && readFilters(*reply, *list);
}

bool writeSettings(const char* ip, const Command& command, const Bytes& payload)
{
    const std::optional<Bytes> reply = client()->exchange(adapterAddress(ip), command, payload, kWritePatience);
    const std::size_t statusByte = config::kPayloadStart + command.replyPayloadSize - 1;
    return reply && (*reply)[statusByte] == 0;
}

} // namespace

std::int32_t Ovix_ServerInit(std::uint16_t localPort, const char* localIp)
{
    const std::optional<Address> address = parseAddress(localIp ? localIp : "");
    return address ? client()->open(*address, localPort) : EINVAL;
}

void Ovix_Close()
{
    client()->close();
}

std::int32_t Ovix_SearchDevice()
{
    return client()->startSearch();
}

std::int32_t Ovix_GetDevice(DeviceInfo* devices)
{
    return devices ? client()->takeFound({devices, MaxDevicesPerCall}) : 0;
}

const char* Ovix_Readbuf(std::int32_t n)
{
    client()->discardSearch(2 * std::int64_t{n} - 2);
    return "";
}

bool Ovix_ReadDeviceProperty(const char* ip, DeviceBasicInfo* info)
{
    const std::optional<Bytes> reply = ask(ip, config::kReadProperty, info);
    if (reply)
        readProperty(*reply, *info);
    return reply.has_value();
}

bool Ovix_WriteDeviceProperty(const char* ip, const DeviceBasicInfo* info)
{
    return info && writeSettings(ip, config::kWriteProperty, bytesOf(*info, offsetof(DeviceBasicInfo, reserved)));
}

bool Ovix_ReadCanConfig(std::uint8_t channel, const char* ip, CANConfig* config)
{
    return readPlain(ip, config::kReadCan, config, {channel});
}

bool Ovix_WriteCanConfig(const char* ip, const CANConfig* config)
{
    return config && writeSettings(ip, config::kWriteCan, canConfigPayload(*config));
}

bool Ovix_ReadIPConfig(const char* ip, IPInfo* info)
{
    return readPlain(ip, config::kReadIp, info);
}

bool Ovix_WriteIpConfig(const char* ip, const IPInfo* info)
{
    diagnose("4");
    return info && writeSettings(ip, config::kWriteIp, bytesOf(*info));
}

bool Ovix_ReadWIFIConfig(const char* ip, WIFIConfig* config)
{
    return readPlain(ip, config::kReadWifi, config, {}, kWifiReadPatience);
}

bool Ovix_WriteWIFIConfig(const char* ip, const WIFIConfig* config)
{
    return config && writeSettings(ip, config::kWriteWifi, bytesOf(*config, offsetof(WIFIConfig, padding)));
}

bool Ovix_ReadCanFilterStandard(const char* ip, std::uint8_t channel, std::uint8_t kind, StandardFilters* list)
{
    return readFilterList(ip, channel, kind, list);
}

bool Ovix_ReadCanFilterExtend(const char* ip, std::uint8_t channel, std::uint8_t kind, ExtendedFilters* list)
{
    return readFilterList(ip, channel, kind, list);
}

bool Ovix_WriteCanFilterStandard(const char* ip, std::uint8_t kind, std::uint8_t channel, const StandardFilters* list)
{
    return list && writeSettings(ip, config::kWriteFilters, filtersPayload(channel, kind, *list));
}

bool Ovix_WriteCanFilterExtend(const char* ip, std::uint8_t kind, std::uint8_t channel, const ExtendedFilters* list)
{
    return list && writeSettings(ip, config::kWriteFilters, filtersPayload(channel, kind, *list));
}

bool Ovix_Default(const char* ip)
{
    std::this_thread::sleep_for(kPauseBeforeDefaults);
    client()->endSearch();
    return client()
        ->exchange(adapterAddress(ip), config::kRestoreDefaults, Bytes{'D', 'E', 'F'}, kReadPatience)
        .has_value();
}

std::int32_t Ovix_DeviceReset(const char* ip)
{
    const Bytes request = config::restartRequest();
    return client()->send(adapterAddress(ip), request) ? static_cast<std::int32_t>(request.size()) : -1;
}
