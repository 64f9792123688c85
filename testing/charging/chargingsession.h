// A DC charger and a battery that speak GB/T 27930-2015.
#pragma once

#include "testing/simulator/bus.h"

namespace sim {

using Frames = std::vector<Frame>;

/// The frames of a message of the charger (address 0x56) or the battery (0xF4). More than eight bytes make a whole
/// transfer: RTS, CTS, the packets and the acknowledgement.
Frames fromCharger(std::uint16_t pgn, const Bytes& data);
Frames fromBattery(std::uint16_t pgn, const Bytes& data);

/// A charge from 35 % to 80 %, which is interrupted once by a time-out and taken up again.
struct ChargingScript {
    /// What is sent on each beat.
    using Stage = std::vector<Frames>;

    ChargingScript();

    Stage handshake;
    Stage recognition;
    Stage configuration;
    Stage firstCharge; ///< to 50 %
    Stage timeOut;
    Stage secondCharge; ///< begins with recognition and configuration
    Stage stop;
    Stage statistics;
};

/// Plays the script, one beat at a time, and starts it again after a rest.
class ChargingSession : public Node
{
public:
    explicit ChargingSession(Clock::duration beat = std::chrono::milliseconds(250));

private:
    void onStart() override;

    const Clock::duration m_beat;
    ChargingScript::Stage m_beats;
    std::size_t m_next = 0;
};

} // namespace sim
