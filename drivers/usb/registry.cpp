#include "drivers/usb/registry.h"

namespace fellick {

Ovix_DeviceHandle Registry::add(std::shared_ptr<Adapter> adapter)
{
    const std::lock_guard lock(m_mutex);
    const std::string& path = adapter->path();
    m_lastPath = {};
    std::copy_n(path.begin(), std::min(path.size(), kMaxPathLength), m_lastPath.begin());
    const Ovix_DeviceHandle handle = adapter.get();
    m_adapters.emplace(handle, std::move(adapter));
    return handle;
}

std::shared_ptr<Adapter> Registry::adapter(Ovix_DeviceHandle handle) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_adapters.find(handle);
    return found != m_adapters.end() ? found->second : nullptr;
}

std::shared_ptr<Adapter> Registry::remove(Ovix_DeviceHandle handle)
{
    const std::lock_guard lock(m_mutex);
    auto entry = m_adapters.extract(handle);
    if (!entry)
        return nullptr;
    for (Channel& slot : m_slots) {
        if (slot.adapter == entry.mapped())
            slot = {};
    }
    return std::move(entry.mapped());
}

Ovix_ChannelHandle Registry::takeSlot(Channel channel)
{
    const std::lock_guard lock(m_mutex);
    const auto slot = std::ranges::find(m_slots, nullptr, &Channel::adapter);
    if (slot == m_slots.end() || !m_adapters.contains(channel.adapter.get()))
        return nullptr;
    *slot = std::move(channel);
    return &*slot;
}

Channel Registry::channel(Ovix_ChannelHandle handle) const
{
    const std::lock_guard lock(m_mutex);
    for (const Channel& slot : m_slots) {
        if (&slot == handle)
            return slot;
    }
    return {};
}

void Registry::freeSlot(Ovix_ChannelHandle handle)
{
    const std::lock_guard lock(m_mutex);
    for (Channel& slot : m_slots) {
        if (&slot == handle)
            slot = {};
    }
}

} // namespace fellick
