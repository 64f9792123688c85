#pragma once

#include "drivers/common/receivequeue.h"
#include "drivers/usb/packets.h"
#include "drivers/usb/pipepair.h"

#include <array>
#include <thread>

namespace fellick {

/// One open USB adapter: its command exchange, its transmit path and the thread that fills its receive queues.
class Adapter
{
public:
    static constexpr int kChannelCount = 16; // what an entry can name

    /// Null when there is no such adapter.
    static std::shared_ptr<Adapter> open(int deviceType, int index);
    explicit Adapter(std::unique_ptr<usb::Device> device);
    ~Adapter();

    /// Stops receiving and releases the callers that wait for frames. The device goes with the last reference.
    void close();

    const std::string& path() const { return m_device->path(); }
    ReceiveQueue& queue(std::uint8_t channel) { return m_queues[channel]; }

    /// The length of the reply.
    std::optional<std::size_t> exchange(ByteView request, ByteRoom reply);
    /// The reply, whatever its length.
    std::optional<Bytes> exchange(ByteView request);
    /// The reply to a command that must be answered in full.
    std::optional<Bytes> command(ByteView request);
    bool configure(std::uint8_t channel, const Ovix_CANFD_InitConfig& config);
    bool transmit(std::uint8_t channel, TransmitFrames frames);

private:
    void receive(std::stop_token stop);

    const std::unique_ptr<usb::Device> m_device;
    std::array<ReceiveQueue, kChannelCount> m_queues;
    PipePair m_commands;
    PipePair m_transmits;
    std::jthread m_receiver;
};

} // namespace fellick
