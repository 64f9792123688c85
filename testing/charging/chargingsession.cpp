#include "testing/charging/chargingsession.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sim {
namespace {

using Stage = ChargingScript::Stage;

constexpr std::uint8_t kChargerAddress = 0x56;
constexpr std::uint8_t kBatteryAddress = 0xF4;
constexpr std::uint8_t kYes = 0xAA;
constexpr std::uint32_t kChargerNumber = 20417;
constexpr int kCellCount = 96;
constexpr int kCellsPerGroup = 12;
constexpr int kSensorCount = 16;
constexpr int kFirstSoc = 35;
constexpr int kInterruptedSoc = 50;
constexpr int kLastSoc = 80;
constexpr int kBeatsPerStep = 4;
constexpr int kRestBeats = 20;

// clang-format off
enum Pgn : std::uint16_t {
    Crm = 0x0100, Brm = 0x0200, Bcp = 0x0600, Cts = 0x0700, Cml = 0x0800, Bro = 0x0900, Cro = 0x0A00, Bcl = 0x1000,
    Bcs = 0x1100, Ccs = 0x1200, Bsm = 0x1300, Bmv = 0x1500, Bmt = 0x1600, Bst = 0x1900, Cst = 0x1A00, Bsd = 0x1C00,
    Csd = 0x1D00, Bem = 0x1E00, Cem = 0x1F00, Chm = 0x2600, Bhm = 0x2700, TransportData = 0xEB00,
    TransportControl = 0xEC00,
};
// clang-format on

enum Control : std::uint8_t { RequestToSend = 16, ClearToSend = 17, EndOfMessage = 19 };

template <typename T>
std::vector<T> join(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> whole;
    for (const std::vector<T>& part : parts)
        std::ranges::copy(part, std::back_inserter(whole));
    return whole;
}

/// Low byte first.
Bytes number(long value, int size = 1)
{
    Bytes bytes;
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    return bytes;
}

Bytes tenths(double value)
{
    return number(std::lround(value * 10), 2);
}

Bytes chargingCurrent(double amperes)
{
    return tenths(400 - amperes);
}

Bytes temperature(int celsius)
{
    return number(celsius + 50);
}

Bytes ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

Frame frame(std::uint16_t pgn, std::uint8_t source, std::uint8_t destination, const Bytes& data)
{
    const std::uint32_t priority = pgn >= TransportData ? 7 : 6;
    return Frame::classic(priority << 26 | std::uint32_t(pgn | destination) << 8 | source, data);
}

Frames message(std::uint16_t pgn, std::uint8_t sender, std::uint8_t receiver, Bytes data)
{
    constexpr int kPacketSize = 7;
    const int size = static_cast<int>(data.size());
    if (size <= 8)
        return {frame(pgn, sender, receiver, data)};

    const auto packets = static_cast<std::uint8_t>((size + kPacketSize - 1) / kPacketSize);
    const Bytes summary = join({number(size, 2), {packets, 0xFF}, number(pgn, 3)});
    Frames frames = {
        frame(TransportControl, sender, receiver, join({{RequestToSend}, summary})),
        frame(TransportControl, receiver, sender, join({{ClearToSend, packets, 1, 0xFF, 0xFF}, number(pgn, 3)})),
    };
    data.resize(packets * kPacketSize, 0xFF);
    for (int i = 0; i < packets; ++i) {
        const auto first = data.begin() + i * kPacketSize;
        frames.push_back(
            frame(TransportData, sender, receiver, join({number(i + 1), Bytes(first, first + kPacketSize)})));
    }
    frames.push_back(frame(TransportControl, receiver, sender, join({{EndOfMessage}, summary})));
    return frames;
}

/// Each step is repeated for a second, as the two sides do until they hear the answer.
Stage steps(std::initializer_list<Frames> list)
{
    Stage stage;
    for (const Frames& step : list)
        stage.insert(stage.end(), kBeatsPerStep, step);
    return stage;
}

/// The highest cell voltage, in steps of 0.01 V.
int cellVoltage(int soc)
{
    return 330 + soc;
}

double packVoltage(int soc)
{
    return kCellCount * (cellVoltage(soc) - 1) / 100.0;
}

int highestTemperature(int soc)
{
    return 20 + soc / 5;
}

Frames chargerRecognition(std::uint8_t result)
{
    return fromCharger(Crm, join({{result}, number(kChargerNumber, 4), ascii("SZX")}));
}

Frames batteryRecognition()
{
    const Bytes protocolVersion = {1, 1, 0};
    const Bytes ternaryBattery = {6};
    const Bytes productionDate = {2023 - 1985, 5, 10};
    const Bytes ownedByCar = {1, 0xFF};
    const Bytes softwareVersion = join({{7, 18, 9}, number(2024, 2), {0xFF, 0xFF, 0xFF}});
    return fromBattery(Brm,
                       join({protocolVersion, ternaryBattery, tenths(150), tenths(355.2), ascii("DEMO"), ascii("0042"),
                             productionDate, number(312, 3), ownedByCar, ascii("LDEM0EV12P0000042"), softwareVersion}));
}

Stage configure(int soc)
{
    const Bytes parameters = join({number(420, 2), chargingCurrent(200), tenths(53.3), tenths(403.2), temperature(55),
                                   tenths(soc), tenths(packVoltage(soc))});
    const Bytes clock = {0x09, 0x05, 0x08, 0x01, 0x06, 0x20, 0x25};
    const Bytes limits = join({tenths(750), tenths(200), chargingCurrent(250), chargingCurrent(2.5)});
    return steps({fromBattery(Bcp, parameters), join({fromCharger(Cts, clock), fromCharger(Cml, limits)}),
                  join({fromBattery(Bro, {0}), fromCharger(Cro, {0})}),
                  join({fromBattery(Bro, {kYes}), fromCharger(Cro, {kYes})})});
}

Frames cellDetails(int soc)
{
    Bytes voltages;
    for (int cell = 0; cell < kCellCount; ++cell)
        voltages = join({voltages, number((cell / kCellsPerGroup + 1) << 12 | (cellVoltage(soc) - cell % 3), 2)});
    Bytes temperatures;
    for (int sensor = 0; sensor < kSensorCount; ++sensor)
        temperatures = join({temperatures, temperature(highestTemperature(soc) - sensor % 4)});
    return join({fromBattery(Bmv, voltages), fromBattery(Bmt, temperatures)});
}

/// One per cent a minute, at a current that falls as the battery fills.
Frames chargingState(int soc)
{
    constexpr std::uint8_t kConstantCurrent = 2;
    constexpr std::uint8_t kChargerAllows = 0xFD;
    const Bytes allNormalAndAllowed = {0x00, 0xD0};
    const double demand = 200 - 1.5 * soc;
    const Bytes current = chargingCurrent(demand - 0.4);
    const int hottest = highestTemperature(soc);
    return join({
        fromBattery(Bcl, join({tenths(403.2), chargingCurrent(demand), {kConstantCurrent}})),
        fromBattery(Bcs, join({tenths(packVoltage(soc)), current, number(1 << 12 | cellVoltage(soc), 2), number(soc),
                               number(kLastSoc - soc, 2)})),
        fromCharger(Ccs, join({tenths(packVoltage(soc) + 0.6), current, number(soc - kFirstSoc, 2), {kChargerAllows}})),
        fromBattery(Bsm, join({number(6), temperature(hottest), number(4), temperature(hottest - 3), number(11),
                               allNormalAndAllowed})),
    });
}

Stage charge(int fromSoc, int toSoc)
{
    Stage stage;
    for (int soc = fromSoc; soc <= toSoc; ++soc) {
        stage.push_back(chargingState(soc));
        stage.push_back(join({chargingState(soc), cellDetails(soc)}));
    }
    return stage;
}

} // namespace

Frames fromCharger(std::uint16_t pgn, const Bytes& data)
{
    return message(pgn, kChargerAddress, kBatteryAddress, data);
}

Frames fromBattery(std::uint16_t pgn, const Bytes& data)
{
    return message(pgn, kBatteryAddress, kChargerAddress, data);
}

ChargingScript::ChargingScript()
{
    const Frames chargerHello = fromCharger(Chm, {1, 1, 0});
    handshake = steps({chargerHello, join({chargerHello, fromBattery(Bhm, tenths(403.2))})});
    recognition = steps({chargerRecognition(0), batteryRecognition(), chargerRecognition(kYes)});
    configuration = configure(kFirstSoc);
    firstCharge = charge(kFirstSoc, kInterruptedSoc);

    const Bytes missedChargerState = {0xF0, 0xF0, 0xF1, 0xFC};
    const Bytes missedRequirement = {0xFC, 0xF0, 0xC4, 0xFC};
    timeOut = steps({join({fromBattery(Bem, missedChargerState), fromCharger(Cem, missedRequirement)})});
    secondCharge = join({recognition, configure(kInterruptedSoc), charge(kInterruptedSoc, kLastSoc)});

    const Bytes targetSocReached = {0x01, 0x00, 0x00, 0xF0};
    const Bytes stoppedByBattery = {0x40, 0x00, 0xF0, 0xF0};
    stop = steps({join({fromBattery(Bst, targetSocReached), fromCharger(Cst, stoppedByBattery)})});

    const int hottest = highestTemperature(kLastSoc);
    const Bytes battery = join({number(kLastSoc), number(cellVoltage(kLastSoc) - 2, 2),
                                number(cellVoltage(kLastSoc), 2), temperature(hottest - 3), temperature(hottest)});
    const Bytes charger = join({number(kLastSoc - kFirstSoc, 2), tenths(24.6), number(kChargerNumber, 4)});
    statistics = steps({join({fromBattery(Bsd, battery), fromCharger(Csd, charger)})});
}

ChargingSession::ChargingSession(Clock::duration beat) : m_beat(beat)
{
    const ChargingScript script;
    m_beats = join({script.handshake, script.recognition, script.configuration, script.firstCharge, script.timeOut,
                    script.secondCharge, script.stop, script.statistics, Stage(kRestBeats)});
}

void ChargingSession::onStart()
{
    every(m_beat, [this] {
        for (const Frame& next : m_beats[m_next])
            send(next);
        m_next = (m_next + 1) % m_beats.size();
    });
}

} // namespace sim
