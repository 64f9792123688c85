#pragma once

#include "drivers/usb/adapter.h"

#include <map>

namespace fellick {

struct Channel {
    std::shared_ptr<Adapter> adapter; // null: no channel
    std::uint8_t number = 0;

    explicit operator bool() const { return adapter != nullptr; }
    ReceiveQueue& queue() const { return adapter->queue(number); }
};

/// The handles that the library has issued. A lookup's result keeps its adapter alive, even across a close.
class Registry
{
public:
    Ovix_DeviceHandle add(std::shared_ptr<Adapter> adapter);
    std::shared_ptr<Adapter> adapter(Ovix_DeviceHandle handle) const;
    /// Forgets the adapter and frees its slots.
    std::shared_ptr<Adapter> remove(Ovix_DeviceHandle handle);
    const wchar_t* lastPath() const { return m_lastPath.data(); }

    /// Null when all slots are taken.
    Ovix_ChannelHandle takeSlot(Channel channel);
    Channel channel(Ovix_ChannelHandle handle) const;
    void freeSlot(Ovix_ChannelHandle handle);

private:
    static constexpr std::size_t kSlotCount = 20;
    static constexpr std::size_t kMaxPathLength = 259;

    mutable std::mutex m_mutex;
    std::map<Ovix_DeviceHandle, std::shared_ptr<Adapter>> m_adapters;
    std::array<Channel, kSlotCount> m_slots;
    std::array<wchar_t, kMaxPathLength + 1> m_lastPath{};
};

} // namespace fellick
