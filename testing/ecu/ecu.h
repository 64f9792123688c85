#pragma once

#include "testing/simulator/bus.h"

#include <deque>

namespace sim {

/// An engine control unit that answers the OBD-II services 01, 03, 04 and 09 (the VIN) on 0x7E8. Like a real one it
/// holds the rest of a long answer back until flow control arrives on 0x7E0. Change its fields through Bus::call.
class Ecu : public Node
{
public:
    Ecu();

    /// The data bytes by PID: at first every PID up to 5F, of a warm engine at 80 km/h. Others get no answer.
    std::map<std::uint8_t, Bytes> currentData;
    std::vector<std::uint16_t> faultCodes{0x0133, 0x0271, 0x0420};
    std::string vin = "TARVEL0SAMPLE1234";

private:
    void onFrame(const Frame& frame) override;
    Bytes answerTo(const Bytes& request);
    void sendAnswer(const Bytes& answer);

    std::deque<Frame> m_heldBack;
};

} // namespace sim
