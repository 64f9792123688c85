#include "drivers/net/device.h"

#include "drivers/net/requests.h"

namespace dorvex {

Device::Device(std::function<void(const std::string&)> onClientAccepted)
    : m_onClientAccepted(std::move(onClientAccepted))
{
}

Device::~Device()
{
    close();
}

void Device::setAddresses(const IP_Info& addresses)
{
    const std::lock_guard lock(m_mutex);
    m_addresses = addresses;
}

std::uint8_t Device::workMode() const
{
    const std::lock_guard lock(m_mutex);
    return m_addresses.workMode;
}

bool Device::connect()
{
    const std::lock_guard lock(m_mutex);
    if (m_transport)
        return true;
    if (m_addresses.workMode == NetUdp || m_addresses.workMode == NetTcpClient)
        m_info = queryDeviceInfo(m_addresses).value_or(m_info);
    m_transport = Transport::open(m_addresses, {[this](auto& entries) { enqueue(entries); }, m_onClientAccepted});
    return m_transport != nullptr;
}

void Device::close()
{
    if (const std::shared_ptr<Transport> open = transport())
        open->close();
}

std::shared_ptr<Transport> Device::transport() const
{
    const std::lock_guard lock(m_mutex);
    return m_transport;
}

Ovix_DeviceInfo Device::info() const
{
    const std::lock_guard lock(m_mutex);
    return m_info;
}

std::vector<std::string> Device::peers() const
{
    const std::shared_ptr<Transport> open = transport();
    return open ? open->peers() : std::vector<std::string>();
}

void Device::enqueue(std::vector<ReceivedEntry>& entries)
{
    std::erase_if(entries,
                  [this](const auto& entry) { return entry.channel >= kChannelCount || !m_running[entry.channel]; });
    ReceiveQueue::distribute(entries, m_queues);
}

bool Device::transmit(std::uint8_t channel, TransmitFrames frames)
{
    if (!m_running[channel]) {
        queue(channel).clear();
        return false;
    }
    const Layout layout = layoutOf(frames);
    const std::shared_ptr<Transport> open = transport();
    if (!open || !fitLayout(frames, layout))
        return false;

    const std::lock_guard lock(m_transmitMutex);
    do {
        const std::size_t count = std::min(frames.size(), framesPerPacket(layout));
        if (!open->send(framePacket(channel, layout, frames.first(count))))
            return false;
        frames = frames.subspan(count);
    } while (!frames.empty());
    return true;
}

} // namespace dorvex
