#pragma once

#include "drivers/common/receivequeue.h"
#include "drivers/net/transport.h"

#include <array>
#include <atomic>

namespace dorvex {

/// One open network device: its addresses, its transport and its channels.
class Device
{
public:
    static constexpr std::size_t kChannelCount = 8;

    explicit Device(std::function<void(const std::string& address)> onClientAccepted);
    ~Device();

    void setAddresses(const IP_Info& addresses);
    std::uint8_t workMode() const;
    /// Asks the adapter for its information and opens the transport, unless that is open already.
    bool connect();
    void close();

    Ovix_DeviceInfo info() const;
    std::vector<std::string> peers() const;

    void setRunning(std::uint8_t channel, bool running) { m_running[channel] = running; }
    ReceiveQueue& queue(std::uint8_t channel) { return m_queues[channel]; }
    bool transmit(std::uint8_t channel, TransmitFrames frames);

private:
    std::shared_ptr<Transport> transport() const;
    void enqueue(std::vector<ReceivedEntry>& entries);

    const std::function<void(const std::string&)> m_onClientAccepted;
    std::array<std::atomic<bool>, kChannelCount> m_running{};
    std::array<ReceiveQueue, kChannelCount> m_queues;
    std::mutex m_transmitMutex;

    mutable std::mutex m_mutex;
    IP_Info m_addresses{};
    Ovix_DeviceInfo m_info{};
    std::shared_ptr<Transport> m_transport;
};

} // namespace dorvex
