#pragma once

#include "drivers/net/device.h"

namespace dorvex {

struct Channel {
    std::shared_ptr<Device> device; // null: no channel
    std::uint8_t number = 0;

    explicit operator bool() const { return device != nullptr; }
    ReceiveQueue& queue() const { return device->queue(number); }
};

/// The handles that the library has issued. A lookup's result keeps its device alive, even across a close.
class Registry
{
public:
    Ovix_DeviceHandle open(std::uint16_t index);
    std::shared_ptr<Device> device(Ovix_DeviceHandle handle);
    /// Forgets the device and frees its slots.
    std::shared_ptr<Device> remove(Ovix_DeviceHandle handle);

    Ovix_ChannelHandle takeSlot(Ovix_DeviceHandle handle, std::uint8_t number);
    Channel channel(Ovix_ChannelHandle handle);

    /// The first clients that any device accepted, as many as a list holds.
    std::vector<std::string> acceptedClients();

private:
    static constexpr std::size_t kDeviceCount = 16;

    struct Record {
        std::uint32_t index = 0; // a device handle is the address of this word
        std::shared_ptr<Device> device;
        std::array<bool, Device::kChannelCount> slots{}; // a channel handle is the address of a taken slot
    };

    Record* find(Ovix_DeviceHandle handle);
    void noteClient(const std::string& address);

    std::mutex m_mutex;
    std::vector<std::string> m_acceptedClients;
    std::array<Record, kDeviceCount> m_records;
};

} // namespace dorvex
