// The device interface for the USB adapters.

#include "drivers/common/instance.h"
#include "drivers/usb/registry.h"

using namespace fellick;

namespace {

constexpr std::chrono::milliseconds kWaitStep{10};

std::shared_ptr<Registry> registry()
{
    return instance<Registry>();
}

} // namespace

Ovix_DeviceHandle Ovix_OpenDevice(std::uint16_t deviceType, std::uint16_t deviceIndex, std::uint32_t)
{
    std::shared_ptr<Adapter> adapter = Adapter::open(deviceType, deviceIndex);
    return adapter ? registry()->add(std::move(adapter)) : invalidDevice();
}

const wchar_t* Ovix_DevPath()
{
    return registry()->lastPath();
}

bool Ovix_CloseDevice(Ovix_DeviceHandle device)
{
    if (const auto adapter = registry()->remove(device))
        adapter->close();
    return true;
}

bool Ovix_isConnected(Ovix_DeviceHandle device)
{
    return registry()->adapter(device) != nullptr;
}

bool Ovix_GetDeviceInfo(Ovix_DeviceHandle device, Ovix_DeviceInfo* info)
{
    const auto adapter = registry()->adapter(device);
    const auto reply = adapter && info ? adapter->command(deviceInfoCommand()) : std::nullopt;
    if (reply)
        readDeviceInfo(*reply, *info);
    return reply.has_value();
}

Ovix_ChannelHandle Ovix_InitCAN(Ovix_DeviceHandle device, std::uint8_t channel, const Ovix_CANFD_InitConfig* config)
{
    const auto adapter = registry()->adapter(device);
    if (!adapter || !config || !adapter->configure(channel, *config))
        return nullptr;
    return registry()->takeSlot({adapter, channel});
}

bool Ovix_StartCAN(Ovix_ChannelHandle handle)
{
    const Channel channel = registry()->channel(handle);
    const auto reply = channel ? channel.adapter->command(startCommand(channel.number)) : std::nullopt;
    return reply && (*reply)[kVerdictByte] == kAccepted;
}

bool Ovix_ResetCAN(Ovix_ChannelHandle handle)
{
    const Channel channel = registry()->channel(handle);
    const auto reply = channel ? channel.adapter->command(stopCommand(channel.number)) : std::nullopt;
    if (!reply)
        return false;
    registry()->freeSlot(handle);
    return (*reply)[kVerdictByte] == kAccepted;
}

std::uint32_t Ovix_Transmit(Ovix_ChannelHandle handle, const Ovix_CANFD_Transmit_Data* frames, std::uint32_t count)
{
    const Channel channel = registry()->channel(handle);
    return channel && frames && channel.adapter->transmit(channel.number, {frames, count}) ? count : 0;
}

std::uint32_t Ovix_Receive(Ovix_ChannelHandle handle, Ovix_CANFD_Receive_Data* entries, std::uint32_t max,
                           std::int32_t wait)
{
    const Channel channel = registry()->channel(handle);
    if (!channel || !entries)
        return 0;
    if (wait == WaitForever)
        channel.queue().waitFor(max, std::nullopt);
    else if (wait > 0)
        channel.queue().waitFor(max, wait * kWaitStep);
    return channel.queue().take({entries, max});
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

bool Ovix_Set_Value(Ovix_DeviceHandle device, const void* code, const void* data)
{
    const auto adapter = registry()->adapter(device);
    if (!adapter || !code)
        return false;
    const auto request = valueCommand(static_cast<const std::uint8_t*>(code), static_cast<const std::uint8_t*>(data));
    return request && adapter->exchange(*request);
}

std::int32_t Ovix_Get_Value(Ovix_DeviceHandle device, const void*, void*)
{
    return registry()->adapter(device) ? 1 : 0;
}

bool Ovix_InternalTransport(Ovix_DeviceHandle device, const std::uint8_t* command, std::int32_t commandLength,
                            std::uint8_t* reply, std::int32_t replyCapacity, std::int32_t* replyLength)
{
    const auto adapter = registry()->adapter(device);
    if (!adapter || !command || !reply || !replyLength || commandLength < 0 || replyCapacity < 0)
        return false;
    const auto length = adapter->exchange({command, static_cast<std::size_t>(commandLength)},
                                          {reply, static_cast<std::size_t>(replyCapacity)});
    if (!length)
        return false;
    *replyLength = static_cast<std::int32_t>(*length);
    return true;
}
