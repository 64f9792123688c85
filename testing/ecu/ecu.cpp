#include "testing/ecu/ecu.h"

namespace sim {

namespace {

constexpr std::uint32_t kFunctionalId = 0x7DF;
constexpr std::uint32_t kPhysicalId = 0x7E0;
constexpr std::uint32_t kAnswerId = 0x7E8;
constexpr std::size_t kFrameLength = 8;
constexpr std::uint8_t kPadding = 0xAA;
constexpr std::uint8_t kContinueToSend = 0x30;

struct Reading {
    std::vector<std::uint8_t> pids;
    Bytes data;
};

const Reading kReadings[] = {
    {{0x00, 0x20}, {0xFF, 0xFF, 0xFF, 0xFF}},                                     // supported PIDs
    {{0x40}, {0xFF, 0xFF, 0xFF, 0xFE}},                                           // ... which end with 5F
    {{0x01}, {0x83, 0x07, 0x65, 0x00}},                                           // lamp on, three codes
    {{0x41}, {0x00, 0x07, 0x65, 0x04}},                                           // monitors of this cycle
    {{0x02}, {0x01, 0x33}},                                                       // the freeze frame's code
    {{0x03}, {0x02, 0x00}},                                                       // closed loop
    {{0x04, 0x2C, 0x2E, 0x5B}, {0x66}},                                           // 40 %
    {{0x11, 0x45, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x5A}, {0x33}},             // throttle and pedal, 20 %
    {{0x2F}, {0x99}},                                                             // fuel, 60 %
    {{0x05, 0x5C}, {0x82}},                                                       // 90 °C
    {{0x0F, 0x46}, {0x3E}},                                                       // 22 °C
    {{0x3C, 0x3D, 0x3E, 0x3F}, {0x17, 0x70}},                                     // 560 °C
    {{0x06, 0x07, 0x08, 0x09, 0x2D, 0x55, 0x56, 0x57, 0x58}, {0x84}},             // trims, 3.125 %
    {{0x0A, 0x0B, 0x33}, {0x64}},                                                 // pressures
    {{0x22, 0x23, 0x59}, {0x03, 0xE8}},                                           // fuel rail
    {{0x32, 0x54}, {0x00, 0x78}},                                                 // tank vapour
    {{0x53}, {0x4E, 0x20}},                                                       // 100 kPa
    {{0x0C}, {0x1A, 0xF8}},                                                       // 1726 rpm
    {{0x0D}, {0x50}},                                                             // 80 km/h
    {{0x0E}, {0xA4}},                                                             // 18 degrees
    {{0x10, 0x1F, 0x21, 0x31, 0x4D, 0x4E}, {0x04, 0xE2}},                         // air flow, times, distances
    {{0x12, 0x1C, 0x1E, 0x51}, {0x01}},                                           // states and kinds
    {{0x13, 0x1D}, {0xFF}},                                                       // eight oxygen sensors
    {{0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B}, {0x5A, 0x80}},             // 0.45 V
    {{0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B}, {0x80, 0x00, 0x60, 0x00}}, // lambda 1, 3 V
    {{0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B}, {0x80, 0x00, 0x80, 0x40}}, // lambda 1, 0.25 mA
    {{0x30, 0x52, 0x5F}, {0x0E}},                                                 // warm-ups, ethanol, emissions
    {{0x42}, {0x36, 0x4C}},                                                       // 13.9 V
    {{0x43, 0x5E}, {0x00, 0x66}},                                                 // load 40 %, 5.1 L/h
    {{0x44}, {0x80, 0x00}},                                                       // lambda 1
    {{0x4F, 0x50}, {0x00, 0x00, 0x00, 0x00}},                                     // the standard ranges
    {{0x5D}, {0x6B, 0x80}},                                                       // 5 degrees
};

/// The header, followed by as many bytes from `next` on as fit.
Frame takeFrame(Bytes header, Bytes::const_iterator& next, Bytes::const_iterator end)
{
    while (header.size() < kFrameLength)
        header.push_back(next != end ? *next++ : kPadding);
    return Frame::classic(kAnswerId, header);
}

} // namespace

Ecu::Ecu()
{
    for (const Reading& reading : kReadings) {
        for (const std::uint8_t pid : reading.pids)
            currentData[pid] = reading.data;
    }
}

void Ecu::onFrame(const Frame& frame)
{
    if ((frame.id != kFunctionalId && frame.id != kPhysicalId) || frame.extended || frame.length != kFrameLength)
        return;
    const std::uint8_t header = frame.data[0];
    if (header == kContinueToSend && frame.id == kPhysicalId) {
        for (; !m_heldBack.empty(); m_heldBack.pop_front())
            send(m_heldBack.front());
    } else if (header < kFrameLength) {
        if (const Bytes answer = answerTo({&frame.data[1], &frame.data[1] + header}); !answer.empty())
            sendAnswer(answer);
    }
}

Bytes Ecu::answerTo(const Bytes& request)
{
    Bytes answer;
    if (request.size() == 2 && request[0] == 0x01 && currentData.contains(request[1])) {
        answer = currentData[request[1]];
        answer.insert(answer.begin(), {0x41, request[1]});
    } else if (request == Bytes{0x03}) {
        answer = {0x43, static_cast<std::uint8_t>(faultCodes.size())};
        for (const std::uint16_t code : faultCodes) {
            answer.push_back(code >> 8);
            answer.push_back(code & 0xFF);
        }
    } else if (request == Bytes{0x04}) {
        faultCodes.clear();
        currentData[0x01].at(0) = 0; // the lamp and the number of codes
        answer.push_back(0x44);
    } else if (request == Bytes{0x09, 0x02}) {
        answer.assign(vin.begin(), vin.end());
        answer.insert(answer.begin(), {0x49, 0x02, 0x01});
    }
    return answer;
}

void Ecu::sendAnswer(const Bytes& answer)
{
    m_heldBack.clear();
    auto next = answer.begin();
    const auto lengthLow = static_cast<std::uint8_t>(answer.size());
    if (answer.size() < kFrameLength) {
        send(takeFrame({lengthLow}, next, answer.end()));
        return;
    }
    send(takeFrame({static_cast<std::uint8_t>(0x10 | answer.size() >> 8), lengthLow}, next, answer.end()));
    for (int sequence = 1; next != answer.end(); ++sequence)
        m_heldBack.push_back(takeFrame({static_cast<std::uint8_t>(0x20 | sequence % 16)}, next, answer.end()));
}

} // namespace sim
