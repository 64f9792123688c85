// The device interface for the network adapters.

#include "drivers/common/instance.h"
#include "drivers/net/registry.h"
#include "drivers/net/requests.h"

#include <cstdio>

using namespace dorvex;

namespace {

/// Byte 1 of a value code that asks for every client accepted so far.
constexpr std::uint8_t kAcceptedClientsArgument = 5;

std::shared_ptr<Registry> registry()
{
    return instance<Registry>();
}

bool setRunning(Ovix_ChannelHandle handle, bool running)
{
    const Channel channel = registry()->channel(handle);
    if (channel)
        channel.device->setRunning(channel.number, running);
    return static_cast<bool>(channel);
}

void listAddresses(const std::vector<std::string>& addresses, Ovix_TcpClientList& list)
{
    for (std::size_t i = 0; i < addresses.size(); ++i)
        std::snprintf(list.addresses[i], sizeof list.addresses[i], "%s", addresses[i].c_str());
}

std::int32_t listClients(const Device& device, Ovix_TcpClientList& list)
{
    const std::vector<std::string> peers = device.peers();
    if (device.workMode() == NetTcpServer) {
        listAddresses(peers, list);
        return list.count = peers.size();
    }
    if (!peers.empty())
        list.count = 1;
    return 0;
}

} // namespace

Ovix_DeviceHandle Ovix_OpenDevice(std::uint16_t, std::uint16_t deviceIndex, std::uint32_t)
{
    return registry()->open(deviceIndex);
}

const wchar_t* Ovix_DevPath()
{
    return L"";
}

bool Ovix_CloseDevice(Ovix_DeviceHandle handle)
{
    if (const auto device = registry()->remove(handle))
        device->close();
    return true;
}

bool Ovix_isConnected(Ovix_DeviceHandle)
{
    return true;
}

bool Ovix_GetDeviceInfo(Ovix_DeviceHandle handle, Ovix_DeviceInfo* info)
{
    const auto device = registry()->device(handle);
    if (!device)
        return false;
    if (info)
        *info = device->info();
    return true;
}

Ovix_ChannelHandle Ovix_InitCAN(Ovix_DeviceHandle handle, std::uint8_t channel, const Ovix_CANFD_InitConfig*)
{
    const auto device = registry()->device(handle);
    if (!device || channel >= Device::kChannelCount || !device->connect())
        return nullptr;
    return registry()->takeSlot(handle, channel);
}

bool Ovix_StartCAN(Ovix_ChannelHandle handle)
{
    return setRunning(handle, true);
}

bool Ovix_ResetCAN(Ovix_ChannelHandle handle)
{
    return setRunning(handle, false);
}

std::uint32_t Ovix_Transmit(Ovix_ChannelHandle handle, const Ovix_CANFD_Transmit_Data* frames, std::uint32_t count)
{
    const Channel channel = registry()->channel(handle);
    return channel && (frames || count == 0) && channel.device->transmit(channel.number, {frames, count}) ? count : 0;
}

std::uint32_t Ovix_Receive(Ovix_ChannelHandle handle, Ovix_CANFD_Receive_Data* entries, std::uint32_t max, std::int32_t)
{
    const Channel channel = registry()->channel(handle);
    return channel && entries ? channel.queue().take({entries, max}) : 0;
}

std::int32_t Ovix_GetReceiveNum(Ovix_ChannelHandle handle)
{
    const Channel channel = registry()->channel(handle);
    return channel ? channel.queue().size() : 0;
}

void Ovix_ClearBuffer(Ovix_ChannelHandle handle)
{
    if (const Channel channel = registry()->channel(handle))
        channel.queue().clear();
}

bool Ovix_Set_Value(Ovix_DeviceHandle handle, const void* code, const void* data)
{
    const auto device = registry()->device(handle);
    if (!device || !code)
        return false;
    switch (*static_cast<const std::uint8_t*>(code)) {
    case NetValueAddresses:
        if (data)
            device->setAddresses(*static_cast<const IP_Info*>(data));
        return data != nullptr;
    case NetValueRestart:
        return data && requestRestart(static_cast<const char*>(data));
    default:
        return true;
    }
}

std::int32_t Ovix_Get_Value(Ovix_DeviceHandle handle, const void* code, void* output)
{
    const auto device = registry()->device(handle);
    if (!device || !code || !output)
        return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(code);
    auto& list = *static_cast<Ovix_TcpClientList*>(output);
    if (bytes[0] == NetValueClients)
        return listClients(*device, list);
    if (bytes[1] == kAcceptedClientsArgument)
        listAddresses(registry()->acceptedClients(), list);
    return 0;
}
