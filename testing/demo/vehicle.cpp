#include "testing/demo/vehicle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sim {

namespace {

using namespace std::chrono_literals;
using Values = std::map<std::string, double>;

constexpr std::uint32_t kExtendedMark = 1u << 31;
constexpr double kLapSeconds = 60;
constexpr double kTopSpeed = 130; // km/h
constexpr double kSpeedPerGear = 22;

const std::pair<const char*, Clock::duration> kCycleTimes[] = {
    {"EngineStatus", 10ms}, {"GearboxStatus", 20ms}, {"VehicleMotion", 20ms}, {"BodyStatus", 100ms},
    {"TyreStatus", 250ms},  {"WheelSpeeds", 20ms},   {"Distance", 1000ms},    {"BatteryStatus", 100ms},
};

/// The physical value of every signal, `seconds` into the drive, for the counter-th frame of a message.
Values signalValues(double seconds, std::uint32_t counter)
{
    const auto wave = [seconds](double period) { return std::sin(2 * std::numbers::pi * seconds / period); };
    const auto flag = [](bool condition) { return condition ? 1.0 : 0.0; };

    const double phase = 2 * std::numbers::pi * seconds / kLapSeconds;
    const double speed = kTopSpeed / 2 * (1 - std::cos(phase));
    const double distance = kTopSpeed / 2 * (seconds - std::sin(phase) * kLapSeconds / (2 * std::numbers::pi)) / 3600;
    const double effort = wave(kLapSeconds); // 1 is full throttle, -1 hard braking
    const double braking = std::max(-effort, 0.0);
    const double withinGear = std::fmod(speed, kSpeedPerGear) / kSpeedPerGear;
    const double curve = wave(17);
    const double warmth = 1 - std::exp(-seconds / 40);
    const double packVoltage = 48 - 2 * effort;

    Values values{
        {"EngineSpeed", 900 + 8 * speed + 2800 * withinGear},
        {"EngineTorque", 60 + 180 * effort},
        {"EngineState", 2},
        {"ThrottlePosition", 85 * std::max(effort, 0.0)},
        {"CoolantTemperature", 35 + 55 * warmth + 3 * effort},
        {"OilPressure", 180 + 250 * withinGear},
        {"EngineCounter", counter % 16},
        {"Gear", speed < 1 ? 0 : 1 + std::floor(speed / kSpeedPerGear)},
        {"Selector", 3},
        {"ShiftActive", flag(speed > kSpeedPerGear && withinGear < 0.1)},
        {"GearboxTemperature", 30 + 50 * warmth},
        {"OutputShaftSpeed", 28 * speed},
        {"VehicleSpeed", speed},
        {"Acceleration", 1.9 * effort},
        {"BrakePressure", 45 * braking},
        {"SteeringAngle", 120 * curve},
        {"BrakePedal", flag(braking > 0)},
        {"AbsActive", flag(braking > 0.98)},
        {"Headlights", flag(wave(40) > 0)},
        {"Indicator", flag(curve > 0.7) + 2 * flag(curve < -0.7)},
        {"DriverDoor", flag(speed < 0.5)},
        {"FuelLevel", 90 - std::fmod(seconds / 10, 80)},
        {"OutsideTemperature", 18 + 4 * wave(200)},
        {"SupplyVoltage", 13.9 + 0.4 * wave(7)},
        {"Wheel", counter % 4},
        {"TyreWarning", 0},
        {"YawRate", 0.2 * speed * curve},
        {"LateralAcceleration", 0.03 * speed * curve},
        {"Odometer", 23456 + distance},
        {"TripDistance", distance},
        {"PackVoltage", packVoltage},
        {"PackCurrent", 120 * effort},
        {"StateOfCharge", 80 - 0.15 * speed},
        {"BatteryMode", effort >= 0 ? 1 : 2},
        {"ContactorClosed", 1},
        {"PackTemperature", 22 + 14 * warmth},
        {"EnergyCharged", 412 + 0.02 * distance},
        {"EnergyDelivered", 398 + 0.02 * distance},
        {"InsulationResistance", 4200 + 50 * wave(31)},
        {"BatteryCounter", counter % 256},
    };
    for (int n = 0; const std::string wheel : {"FrontLeft", "FrontRight", "RearLeft", "RearRight"}) {
        values["Speed" + wheel] = speed * (1 + (n % 2 ? 0.01 : -0.01) * curve);
        values["Pressure" + wheel] = 225 + 3 * n + 12 * warmth;
        values["Temperature" + wheel] = 20 + n + 18 * warmth;
        ++n;
        values["ModuleVoltage" + std::to_string(n)] = packVoltage / 4 + 0.02 * (n - 2.5);
    }
    return values;
}

} // namespace

Vehicle::Vehicle()
{
    if (!Brenmar_parse_dbc(EXAMPLES_DIR "/vehicle.dbc", m_database))
        throw std::runtime_error("cannot read examples/vehicle.dbc");
}

void Vehicle::onStart()
{
    for (const auto& entry : m_database.messages) {
        for (const auto& [name, cycleTime] : kCycleTimes) {
            if (entry.second.name == name)
                every(cycleTime, [this, &entry, counter = 0u]() mutable { sendMessage(entry.second, counter++); });
        }
    }
}

void Vehicle::sendMessage(const DBC::Message& message, std::uint32_t counter)
{
    const Values values = signalValues(std::chrono::duration<double>(Clock::now() - m_start).count(), counter);
    Bytes payload(message.size);
    gsl::span<std::uint8_t> room(payload);
    for (const auto& [name, signal] : message.signals) {
        const auto value = values.find(name);
        const bool otherWheel = signal.multiplexor == DBC::Signal::Multiplexor::Multiplexed &&
                                signal.multiplexerSwitchValue != values.at("Wheel");
        if (value != values.end() && !otherWheel)
            signal.encode(room, std::llround(signal.physicalToRawValue(value->second)));
    }

    const std::uint32_t id = message.id & ~kExtendedMark;
    Frame frame = payload.size() > 8 ? Frame::fdBrs(id, payload) : Frame::classic(id, payload);
    frame.extended = message.id & kExtendedMark;
    send(frame);
}

} // namespace sim
