#pragma once

#include "testing/simulator/faults.h"
#include "testing/simulator/stream.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace sim {

class Bus;

/// How long the waiting functions wait before they give up.
inline constexpr std::chrono::seconds kPatience{30};

/// What an adapter says about itself.
struct Identity {
    std::string name;
    std::string serialNumber;
    std::array<std::uint8_t, 3> hardwareVersion{1, 2, 0};
    std::array<std::uint8_t, 3> firmwareVersion{2, 4, 1};
    bool canFd = true;
};

struct Filter {
    enum Type : std::uint8_t { Range, Single, Mask };

    std::uint8_t type = Range;
    std::uint32_t id1 = 0;
    std::uint32_t id2 = 0;

    bool accepts(std::uint32_t id) const;
    bool operator==(const Filter&) const = default;
};

struct ChannelSettings {
    bool fd = true;
    bool bitRateSwitch = true;
    bool nonIso = false;
    bool listenOnly = false;                      // its frames are recorded but stay off the bus
    std::uint32_t arbitrationTiming = 0x00070A02; // 500 kbit/s at a USB adapter's 60 MHz
    std::uint32_t dataTiming = 0x00010930;        // 2 Mbit/s
    std::vector<Filter> standardFilters;          // with both lists empty, every frame passes
    std::vector<Filter> extendedFilters;

    bool accepts(const Frame& frame) const;
    bool operator==(const ChannelSettings&) const = default;
};

/// A request on the USB command pipe or the network's configuration port.
struct Command {
    std::uint8_t code;
    Bytes bytes; // the whole packet
    Clock::time_point time;
};

/// A frame that the PC sent.
struct Transmission {
    Frame frame;
    int channel = 0;
    bool selfToSelf = false;
    std::uint32_t idWord = 0; // as on the wire, with all its marks
    std::uint8_t flags = 0;   // as on the wire: byte 10 of a USB entry, byte 13 of a network entry
    Clock::time_point time;
};

/// What the simulated USB and network adapters have in common.
class Adapter
{
public:
    virtual ~Adapter() = default;

    int channelCount() const { return m_channelCount; }
    ChannelSettings settings(int channel) const;
    void setSettings(int channel, ChannelSettings settings);

    /// Lets one channel receive frames that nobody else sees. Its filters apply, and a stopped channel drops them.
    void inject(int channel, const Frame& frame) { inject(channel, {&frame, 1}); }
    void inject(int channel, std::span<const Frame> frames);
    Stream stream(int channel, Pace pace, FrameMaker maker);

    std::vector<Transmission> transmitted() const;
    /// Only the frames of transmitted().
    std::vector<Frame> transmittedFrames() const;
    /// Waits until there are at least `count`, and returns all. Fewer mean that the time ran out.
    std::vector<Transmission> waitForTransmitted(std::size_t count, Clock::duration limit = kPatience) const;
    std::size_t transmittedCount() const;
    /// The number of frames in each packet from the PC.
    std::vector<int> packetSizes() const;
    std::vector<Command> commands() const;
    std::vector<Command> commands(std::uint8_t code) const;
    void clearHistory();
    /// A long run switches the history off; transmittedCount() goes on counting.
    void keepHistory(bool keep);

    /// Makes a coming command fail. A failed command changes nothing in the adapter.
    void failCommand(std::uint8_t code, Fault fault, Occasion occasion = {});
    /// Answers a coming command with exactly these bytes.
    void answerCommand(std::uint8_t code, Bytes reply, Occasion occasion = {});

protected:
    static constexpr int kFramePackets = -1; // a key of the fault plans beside the command codes

    Adapter(Bus& bus, int channelCount, bool running);

    // The bus calls deliver(), so a subclass joins it last and leaves it first.
    void joinBus();
    void leaveBus();
    /// Hands stamped frames to the PC. Calls do not overlap.
    virtual void deliver(int channel, std::span<const Frame> frames) = 0;

    bool hasChannel(int channel) const { return channel >= 0 && channel < m_channelCount; }
    void setRunning(int channel, bool running);
    bool waitUntilRunning(int channel, Clock::duration limit) const;
    void planFault(int key, PlannedFault fault);
    std::optional<PlannedFault> nextFault(int key);
    void recordCommand(std::uint8_t code, ByteView bytes);
    /// Records one packet from the PC and puts its frames on the bus.
    void transmit(std::vector<Transmission> packet);

    std::mutex m_deliveryMutex; // keeps the frames in the order of their time stamps

private:
    struct Channel {
        ChannelSettings settings;
        bool running;
    };

    bool maySend(int channel) const;
    void recordPacket(const std::vector<Transmission>& packet);

    Bus& m_bus;
    const int m_channelCount;
    const Clock::time_point m_powerOn = Clock::now();
    std::uint64_t m_lastTimestamp = 0;
    std::vector<Frame> m_delivery;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Channel> m_channels;
    std::map<int, FaultPlan> m_faultPlans;
    bool m_keepHistory = true;
    std::size_t m_transmittedCount = 0;
    std::vector<Transmission> m_transmitted;
    std::vector<int> m_packetSizes;
    std::vector<Command> m_commands;
};

} // namespace sim
