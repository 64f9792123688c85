#include "drivers/net/registry.h"

#include <utility>

namespace dorvex {

Ovix_DeviceHandle Registry::open(std::uint16_t index)
{
    if (index >= kDeviceCount)
        return invalidDevice();
    const std::lock_guard lock(m_mutex);
    Record& record = m_records[index];
    record.index = index;
    if (!record.device)
        record.device = std::make_shared<Device>([this](const std::string& address) { noteClient(address); });
    return &record.index;
}

Registry::Record* Registry::find(Ovix_DeviceHandle handle)
{
    const auto record = std::ranges::find_if(m_records, [&](const Record& known) { return &known.index == handle; });
    return record != m_records.end() && record->device ? &*record : nullptr;
}

std::shared_ptr<Device> Registry::device(Ovix_DeviceHandle handle)
{
    const std::lock_guard lock(m_mutex);
    const Record* record = find(handle);
    return record ? record->device : nullptr;
}

std::shared_ptr<Device> Registry::remove(Ovix_DeviceHandle handle)
{
    const std::lock_guard lock(m_mutex);
    Record* record = find(handle);
    if (!record)
        return nullptr;
    record->slots = {};
    return std::exchange(record->device, nullptr);
}

Ovix_ChannelHandle Registry::takeSlot(Ovix_DeviceHandle handle, std::uint8_t number)
{
    const std::lock_guard lock(m_mutex);
    Record* record = find(handle);
    if (!record)
        return nullptr;
    record->slots[number] = true;
    return &record->slots[number];
}

Channel Registry::channel(Ovix_ChannelHandle handle)
{
    const std::lock_guard lock(m_mutex);
    for (const Record& record : m_records) {
        for (std::uint8_t number = 0; number < record.slots.size(); ++number) {
            if (&record.slots[number] == handle && record.slots[number])
                return {record.device, number};
        }
    }
    return {};
}

void Registry::noteClient(const std::string& address)
{
    const std::lock_guard lock(m_mutex);
    if (m_acceptedClients.size() < MaxListedClients)
        m_acceptedClients.push_back(address);
}

std::vector<std::string> Registry::acceptedClients()
{
    const std::lock_guard lock(m_mutex);
    return m_acceptedClients;
}

} // namespace dorvex
