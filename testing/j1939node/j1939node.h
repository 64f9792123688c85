#pragma once

#include "testing/simulator/bus.h"

namespace sim {

/// A J1939 controller that receives long messages, broadcast or addressed to it, on classic CAN and on CAN FD.
class J1939Node : public Node
{
public:
    struct Message {
        std::uint32_t pgn = 0;
        std::uint8_t source = 0;
        Bytes data;

        bool operator==(const Message&) const = default;
    };

    static constexpr std::uint8_t kDefaultAddress = 0x21;

    explicit J1939Node(std::uint8_t address = kDefaultAddress) : m_address(address) {}

    /// The frames of a broadcast transfer on classic CAN: the BAM, then the packets.
    static std::vector<Frame> broadcastFrames(const Message& message);

    /// The latest long messages that arrived whole. From any thread.
    std::vector<Message> received() const;

protected:
    std::uint8_t address() const { return m_address; }
    void onFrame(const Frame& frame) override;

private:
    struct Transfer {
        Frame announcement;
        Bytes data;
        int packets = 0;
    };

    void onPacket(const Frame& frame);
    void answer(const Frame& request, const Bytes& head);

    const std::uint8_t m_address;
    std::map<std::uint16_t, Transfer> m_transfers; // by destination and source
    mutable std::mutex m_mutex;
    std::vector<Message> m_received;
};

/// An engine controller: also broadcasts its speed, its temperatures and, as a long message, its fault codes.
class J1939Engine : public J1939Node
{
    void onStart() override;
};

} // namespace sim
