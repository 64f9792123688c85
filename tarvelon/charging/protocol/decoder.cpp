#include "tarvelon/charging/protocol/decoder.h"

#include "common/bytespan.h"
#include "common/textdecoding.h"

#include <algorithm>
#include <span>

namespace charging {
namespace {

using Bytes = std::span<const quint8>;

/// Where a field lies. Its bits are counted upwards from bit 0 of its first byte, through the bytes that follow.
struct Place {
    std::size_t firstByte;
    int firstBit;
    int bitCount;

    constexpr std::size_t byteCount() const { return (firstBit + bitCount + 7) / 8; }
};

constexpr Place bytesAt(std::size_t firstByte, int count)
{
    return {firstByte, 0, 8 * count};
}

constexpr Place byteAt(std::size_t byte)
{
    return bytesAt(byte, 1);
}

constexpr Place wordAt(std::size_t firstByte)
{
    return bytesAt(firstByte, 2);
}

constexpr Place statusAt(std::size_t byte, int firstBit)
{
    return {byte, firstBit, 2};
}

/// value = (raw + offset) / divisor. Dividing keeps the end of a scale, such as 800.0 V, exact.
struct Coding {
    int divisor = 1;
    int offset = 0;
    bool isBcd = false; ///< two digits a byte, the most significant byte first
};

constexpr Coding kTenths{.divisor = 10};
constexpr Coding kHundredths{.divisor = 100};
constexpr Coding kAmperes{.divisor = 10, .offset = -4000};
constexpr Coding kCelsius{.offset = -50};
constexpr Coding kSince1985{.offset = 1985};
constexpr Coding kBcd{.isBcd = true};

template <typename Record>
struct Field {
    std::variant<quint8 Record::*, quint16 Record::*, qint16 Record::*, quint32 Record::*, qint32 Record::*,
                 double Record::*, QString Record::*>
        member;
    Place place;
    Coding coding = {};
};

constexpr Field<ChmInfo> kChm[] = {
    {&ChmInfo::minorVersion, byteAt(0)},
    {&ChmInfo::majorVersion, wordAt(1)},
};

constexpr Field<CrmInfo> kCrm[] = {
    {&CrmInfo::recognition, byteAt(0)},
    {&CrmInfo::chargerNumber, bytesAt(1, 4)},
    {&CrmInfo::areaCode, bytesAt(5, 3)},
};

constexpr Field<BrmInfo> kBrm[] = {
    {&BrmInfo::batteryType, byteAt(3)},
    {&BrmInfo::ratedCapacity, wordAt(4), kTenths},
    {&BrmInfo::ratedVoltage, wordAt(6), kTenths},
    {&BrmInfo::manufacturer, bytesAt(8, 4)},
    {&BrmInfo::batterySerial, bytesAt(12, 4)},
    {&BrmInfo::productionYear, byteAt(16), kSince1985},
    {&BrmInfo::productionMonth, byteAt(17)},
    {&BrmInfo::productionDay, byteAt(18)},
    {&BrmInfo::chargeCount, bytesAt(19, 3)},
    {&BrmInfo::propertyRight, byteAt(22)},
    {&BrmInfo::vin, bytesAt(24, 17)},
    {&BrmInfo::softwareSerial, byteAt(41)},
    {&BrmInfo::softwareDay, byteAt(42)},
    {&BrmInfo::softwareMonth, byteAt(43)},
    {&BrmInfo::softwareYear, wordAt(44)},
};

constexpr Field<BcpInfo> kBcp[] = {
    {&BcpInfo::cellMaxVoltage, wordAt(0), kHundredths}, {&BcpInfo::maxCurrent, wordAt(2), kAmperes},
    {&BcpInfo::nominalEnergy, wordAt(4), kTenths},      {&BcpInfo::maxTotalVoltage, wordAt(6), kTenths},
    {&BcpInfo::maxTemperature, byteAt(8), kCelsius},    {&BcpInfo::soc, wordAt(9), kTenths},
    {&BcpInfo::totalVoltage, wordAt(11), kTenths},
};

constexpr Field<CtsTime> kCts[] = {
    {&CtsTime::second, byteAt(0), kBcd}, {&CtsTime::minute, byteAt(1), kBcd}, {&CtsTime::hour, byteAt(2), kBcd},
    {&CtsTime::day, byteAt(3), kBcd},    {&CtsTime::month, byteAt(4), kBcd},  {&CtsTime::year, bytesAt(5, 2), kBcd},
};

constexpr Field<CmlInfo> kCml[] = {
    {&CmlInfo::maxOutputVoltage, wordAt(0), kTenths},
    {&CmlInfo::minOutputVoltage, wordAt(2), kTenths},
    {&CmlInfo::maxOutputCurrent, wordAt(4), kAmperes},
    {&CmlInfo::minOutputCurrent, wordAt(6), kAmperes},
};

constexpr Field<BroInfo> kBro[] = {{&BroInfo::code, byteAt(0)}};
constexpr Field<CroInfo> kCro[] = {{&CroInfo::code, byteAt(0)}};

constexpr Field<BclInfo> kBcl[] = {
    {&BclInfo::voltageDemand, wordAt(0), kTenths},
    {&BclInfo::currentDemand, wordAt(2), kAmperes},
    {&BclInfo::chargeMode, byteAt(4)},
};

constexpr Field<BcsInfo> kBcs[] = {
    {&BcsInfo::measuredVoltage, wordAt(0), kTenths},
    {&BcsInfo::measuredCurrent, wordAt(2), kAmperes},
    {&BcsInfo::maxCellVoltage, {.firstByte = 4, .firstBit = 0, .bitCount = 12}, kHundredths},
    {&BcsInfo::maxCellGroup, {.firstByte = 5, .firstBit = 4, .bitCount = 4}},
    {&BcsInfo::soc, byteAt(6)},
    {&BcsInfo::remainingMinutes, wordAt(7)},
};

constexpr Field<CcsInfo> kCcs[] = {
    {&CcsInfo::outputVoltage, wordAt(0), kTenths},
    {&CcsInfo::outputCurrent, wordAt(2), kAmperes},
    {&CcsInfo::chargingMinutes, wordAt(4)},
    {&CcsInfo::chargingAllowed, statusAt(6, 0)},
};

constexpr Field<BsmInfo> kBsm[] = {
    {&BsmInfo::maxCellVoltageNumber, byteAt(0)},   {&BsmInfo::maxTemperature, byteAt(1), kCelsius},
    {&BsmInfo::maxTemperaturePoint, byteAt(2)},    {&BsmInfo::minTemperature, byteAt(3), kCelsius},
    {&BsmInfo::minTemperaturePoint, byteAt(4)},    {&BsmInfo::cellVoltageStatus, statusAt(5, 0)},
    {&BsmInfo::socStatus, statusAt(5, 2)},         {&BsmInfo::currentStatus, statusAt(5, 4)},
    {&BsmInfo::temperatureStatus, statusAt(5, 6)}, {&BsmInfo::insulationStatus, statusAt(6, 0)},
    {&BsmInfo::connectorStatus, statusAt(6, 2)},   {&BsmInfo::chargingAllowed, statusAt(6, 4)},
};

template <typename Record>
constexpr Field<Record> kStop[] = {
    {&Record::reasons, byteAt(0)},
    {&Record::faults, wordAt(1)},
    {&Record::errors, byteAt(3)},
};

constexpr Field<BsdInfo> kBsd[] = {
    {&BsdInfo::soc, byteAt(0)},
    {&BsdInfo::minCellVoltage, wordAt(1), kHundredths},
    {&BsdInfo::maxCellVoltage, wordAt(3), kHundredths},
    {&BsdInfo::minTemperature, byteAt(5), kCelsius},
    {&BsdInfo::maxTemperature, byteAt(6), kCelsius},
};

constexpr Field<CsdInfo> kCsd[] = {
    {&CsdInfo::chargingMinutes, wordAt(0)},
    {&CsdInfo::outputEnergy, wordAt(2), kTenths},
    {&CsdInfo::chargerNumber, bytesAt(4, 4)},
};

constexpr Field<BemInfo> kBem[] = {
    {&BemInfo::crmUnrecognized, statusAt(0, 0)},
    {&BemInfo::crmRecognized, statusAt(0, 2)},
    {&BemInfo::ctsAndCml, statusAt(1, 0)},
    {&BemInfo::cro, statusAt(1, 2)},
    {&BemInfo::ccs, statusAt(2, 0)},
    {&BemInfo::cst, statusAt(2, 2)},
    {&BemInfo::csd, statusAt(3, 0)},
};

constexpr Field<CemInfo> kCem[] = {
    {&CemInfo::brm, statusAt(0, 0)}, {&CemInfo::bcp, statusAt(1, 0)}, {&CemInfo::bro, statusAt(1, 2)},
    {&CemInfo::bcs, statusAt(2, 0)}, {&CemInfo::bcl, statusAt(2, 2)}, {&CemInfo::bst, statusAt(2, 4)},
    {&CemInfo::bsd, statusAt(3, 0)},
};

qint64 littleEndian(Bytes bytes)
{
    qint64 value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= qint64(bytes[i]) << 8 * i;
    return value;
}

qint64 decimalDigits(Bytes bytes)
{
    qint64 value = 0;
    for (const quint8 byte : bytes)
        value = 100 * value + 10 * (byte >> 4) + (byte & 0x0F);
    return value;
}

template <typename Number>
void store(Number& target, Bytes bytes, Place place, Coding coding)
{
    const qint64 mask = (qint64(1) << place.bitCount) - 1;
    const qint64 raw = coding.isBcd ? decimalDigits(bytes) : littleEndian(bytes) >> place.firstBit & mask;
    target = static_cast<Number>(double(raw + coding.offset) / coding.divisor);
}

void store(QString& target, Bytes bytes, Place, Coding)
{
    target = text::decodeCodePage({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

template <typename Record, std::size_t count>
std::optional<Message> read(const Field<Record> (&fields)[count], Bytes message)
{
    Record record{};
    for (const Field<Record>& field : fields) {
        if (field.place.firstByte + field.place.byteCount() > message.size())
            return std::nullopt;
        const Bytes bytes = message.subspan(field.place.firstByte, field.place.byteCount());
        std::visit([&](auto member) { store(record.*member, bytes, field.place, field.coding); }, field.member);
    }
    return record;
}

BmvInfo readCellVoltages(Bytes message)
{
    BmvInfo info;
    for (std::size_t i = 0; i < message.size(); i += 2) {
        const qint64 word = littleEndian(message.subspan(i, std::min<std::size_t>(2, message.size() - i)));
        info.cells.append({int(word >> 12), double(word & 0x0FFF)});
    }
    return info;
}

BmtInfo readTemperatures(Bytes message)
{
    BmtInfo info;
    for (const quint8 byte : message)
        info.temperatures.append(qint16(byte + kCelsius.offset));
    return info;
}

} // namespace

std::optional<Message> decode(int pgn, const QByteArray& bytes)
{
    const Bytes message = bytesOf(bytes);
    // clang-format off
    switch (pgn) {
    case 0x0100: return read(kCrm, message);
    case 0x0200: return read(kBrm, message);
    case 0x0600: return read(kBcp, message);
    case 0x0700: return read(kCts, message);
    case 0x0800: return read(kCml, message);
    case 0x0900: return read(kBro, message);
    case 0x0A00: return read(kCro, message);
    case 0x1000: return read(kBcl, message);
    case 0x1100: return read(kBcs, message);
    case 0x1200: return read(kCcs, message);
    case 0x1300: return read(kBsm, message);
    case 0x1500: return readCellVoltages(message);
    case 0x1600: return readTemperatures(message);
    case 0x1900: return read(kStop<BstInfo>, message);
    case 0x1A00: return read(kStop<CstInfo>, message);
    case 0x1C00: return read(kBsd, message);
    case 0x1D00: return read(kCsd, message);
    case 0x1E00: return read(kBem, message);
    case 0x1F00: return read(kCem, message);
    case 0x2600: return read(kChm, message);
    case 0x2700: return BhmInfo{};
    default: return std::nullopt;
    }
    // clang-format on
}

} // namespace charging
