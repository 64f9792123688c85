#include "testing/simulator/adapter.h"

#include "testing/simulator/bus.h"

#include <algorithm>

namespace sim {

bool Filter::accepts(std::uint32_t id) const
{
    switch (type) {
    case Range:
        return id >= id1 && id <= id2;
    case Single:
        return id == id1;
    case Mask:
        return (id & id2) == (id1 & id2);
    default:
        return false;
    }
}

bool ChannelSettings::accepts(const Frame& frame) const
{
    if (frame.isStatus || (standardFilters.empty() && extendedFilters.empty()))
        return true;
    return std::ranges::any_of(frame.extended ? extendedFilters : standardFilters,
                               [&](const Filter& filter) { return filter.accepts(frame.id); });
}

Adapter::Adapter(Bus& bus, int channelCount, bool running)
    : m_bus(bus), m_channelCount(channelCount), m_channels(channelCount, Channel{{}, running})
{
}

void Adapter::joinBus()
{
    m_bus.join(*this);
}

void Adapter::leaveBus()
{
    m_bus.leave(*this);
}

ChannelSettings Adapter::settings(int channel) const
{
    const std::lock_guard lock(m_mutex);
    return m_channels.at(channel).settings;
}

void Adapter::setSettings(int channel, ChannelSettings settings)
{
    const std::lock_guard lock(m_mutex);
    m_channels.at(channel).settings = std::move(settings);
}

void Adapter::setRunning(int channel, bool running)
{
    const std::lock_guard lock(m_mutex);
    m_channels.at(channel).running = running;
    m_changed.notify_all();
}

bool Adapter::waitUntilRunning(int channel, Clock::duration limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_channels.at(channel).running; });
}

void Adapter::inject(int channel, std::span<const Frame> frames)
{
    const std::lock_guard deliveryLock(m_deliveryMutex);
    m_delivery.clear();
    {
        const std::lock_guard lock(m_mutex);
        const Channel& receiver = m_channels.at(channel);
        if (!receiver.running)
            return;
        std::ranges::copy_if(frames, std::back_inserter(m_delivery),
                             [&](const Frame& frame) { return receiver.settings.accepts(frame); });
    }
    const std::uint64_t now = (Clock::now() - m_powerOn) / std::chrono::microseconds(1);
    for (Frame& frame : m_delivery) {
        if (frame.timestamp == 0)
            frame.timestamp = m_lastTimestamp = std::max(now, m_lastTimestamp + 1);
    }
    if (!m_delivery.empty())
        deliver(channel, m_delivery);
}

Stream Adapter::stream(int channel, Pace pace, FrameMaker maker)
{
    return {pace, std::move(maker), [this, channel](std::span<const Frame> frames) { inject(channel, frames); }};
}

bool Adapter::maySend(int channel) const
{
    const std::lock_guard lock(m_mutex);
    return hasChannel(channel) && m_channels[channel].running && !m_channels[channel].settings.listenOnly;
}

void Adapter::transmit(std::vector<Transmission> packet)
{
    const Clock::time_point now = Clock::now();
    for (Transmission& transmission : packet)
        transmission.time = now;
    recordPacket(packet);

    // Frames of one channel and send type travel together.
    std::vector<Frame> frames;
    for (auto first = packet.begin(), last = first; first != packet.end(); first = last) {
        frames.clear();
        for (; last != packet.end() && last->channel == first->channel && last->selfToSelf == first->selfToSelf; ++last)
            frames.push_back(last->frame);
        if (!maySend(first->channel))
            continue;
        if (first->selfToSelf)
            inject(first->channel, frames);
        m_bus.carry(frames, {.adapter = this, .channel = first->channel});
    }
}

void Adapter::recordPacket(const std::vector<Transmission>& packet)
{
    const std::lock_guard lock(m_mutex);
    m_transmittedCount += packet.size();
    if (m_keepHistory) {
        m_transmitted.insert(m_transmitted.end(), packet.begin(), packet.end());
        m_packetSizes.push_back(static_cast<int>(packet.size()));
    }
    m_changed.notify_all();
}

std::vector<Transmission> Adapter::transmitted() const
{
    return waitForTransmitted(0);
}

std::vector<Frame> Adapter::transmittedFrames() const
{
    std::vector<Frame> frames;
    std::ranges::transform(transmitted(), std::back_inserter(frames), &Transmission::frame);
    return frames;
}

std::vector<Transmission> Adapter::waitForTransmitted(std::size_t count, Clock::duration limit) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, limit, [&] { return m_transmittedCount >= count; });
    return m_transmitted;
}

std::size_t Adapter::transmittedCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_transmittedCount;
}

std::vector<int> Adapter::packetSizes() const
{
    const std::lock_guard lock(m_mutex);
    return m_packetSizes;
}

void Adapter::recordCommand(std::uint8_t code, ByteView bytes)
{
    const std::lock_guard lock(m_mutex);
    if (m_keepHistory)
        m_commands.push_back({code, {bytes.begin(), bytes.end()}, Clock::now()});
}

std::vector<Command> Adapter::commands() const
{
    const std::lock_guard lock(m_mutex);
    return m_commands;
}

std::vector<Command> Adapter::commands(std::uint8_t code) const
{
    std::vector<Command> result = commands();
    std::erase_if(result, [code](const Command& command) { return command.code != code; });
    return result;
}

void Adapter::clearHistory()
{
    const std::lock_guard lock(m_mutex);
    m_transmittedCount = 0;
    m_transmitted.clear();
    m_packetSizes.clear();
    m_commands.clear();
}

void Adapter::keepHistory(bool keep)
{
    const std::lock_guard lock(m_mutex);
    m_keepHistory = keep;
}

void Adapter::failCommand(std::uint8_t code, Fault fault, Occasion occasion)
{
    planFault(code, {fault, occasion});
}

void Adapter::answerCommand(std::uint8_t code, Bytes reply, Occasion occasion)
{
    planFault(code, {Fault::Refuse, occasion, std::make_shared<Bytes>(std::move(reply))});
}

void Adapter::planFault(int key, PlannedFault fault)
{
    const std::lock_guard lock(m_mutex);
    m_faultPlans[key].add(std::move(fault));
}

std::optional<PlannedFault> Adapter::nextFault(int key)
{
    const std::lock_guard lock(m_mutex);
    return m_faultPlans[key].next();
}

} // namespace sim
