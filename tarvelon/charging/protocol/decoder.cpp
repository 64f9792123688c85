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

constexpr Coding tenths{.divisor = 10};
constexpr Coding hundredths{.divisor = 100};
constexpr Coding amperes{.divisor = 10, .offset = -4000};
constexpr Coding celsius{.offset = -50};
constexpr Coding since1985{.offset = 1985};
constexpr Coding bcd{.isBcd = true};

template <typename Record>
struct Field {
    std::variant<quint8 Record::*, quint16 Record::*, qint16 Record::*, quint32 Record::*, qint32 Record::*,
                 double Record::*, QString Record::*>
        member;
    Place place;
    Coding coding = {};
};

constexpr Field<ChmInfo> chm[] = {
    {&ChmInfo::minorVersion, byteAt(0)},
    {&ChmInfo::majorVersion, wordAt(1)},
};

constexpr Field<CrmInfo> crm[] = {
    {&CrmInfo::recognition, byteAt(0)},
    {&CrmInfo::chargerNumber, bytesAt(1, 4)},
    {&CrmInfo::areaCode, bytesAt(5, 3)},
};

constexpr Field<BrmInfo> brm[] = {
    {&BrmInfo::batteryType, byteAt(3)},
    {&BrmInfo::ratedCapacity, wordAt(4), tenths},
    {&BrmInfo::ratedVoltage, wordAt(6), tenths},
    {&BrmInfo::manufacturer, bytesAt(8, 4)},
    {&BrmInfo::batterySerial, bytesAt(12, 4)},
    {&BrmInfo::productionYear, byteAt(16), since1985},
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

constexpr Field<BcpInfo> bcp[] = {
    {&BcpInfo::cellMaxVoltage, wordAt(0), hundredths}, {&BcpInfo::maxCurrent, wordAt(2), amperes},
    {&BcpInfo::nominalEnergy, wordAt(4), tenths},      {&BcpInfo::maxTotalVoltage, wordAt(6), tenths},
    {&BcpInfo::maxTemperature, byteAt(8), celsius},    {&BcpInfo::soc, wordAt(9), tenths},
    {&BcpInfo::totalVoltage, wordAt(11), tenths},
};

constexpr Field<CtsTime> cts[] = {
    {&CtsTime::second, byteAt(0), bcd}, {&CtsTime::minute, byteAt(1), bcd}, {&CtsTime::hour, byteAt(2), bcd},
    {&CtsTime::day, byteAt(3), bcd},    {&CtsTime::month, byteAt(4), bcd},  {&CtsTime::year, bytesAt(5, 2), bcd},
};

constexpr Field<CmlInfo> cml[] = {
    {&CmlInfo::maxOutputVoltage, wordAt(0), tenths},
    {&CmlInfo::minOutputVoltage, wordAt(2), tenths},
    {&CmlInfo::maxOutputCurrent, wordAt(4), amperes},
    {&CmlInfo::minOutputCurrent, wordAt(6), amperes},
};

constexpr Field<BroInfo> bro[] = {{&BroInfo::code, byteAt(0)}};
constexpr Field<CroInfo> cro[] = {{&CroInfo::code, byteAt(0)}};

constexpr Field<BclInfo> bcl[] = {
    {&BclInfo::voltageDemand, wordAt(0), tenths},
    {&BclInfo::currentDemand, wordAt(2), amperes},
    {&BclInfo::chargeMode, byteAt(4)},
};

constexpr Field<BcsInfo> bcs[] = {
    {&BcsInfo::measuredVoltage, wordAt(0), tenths},
    {&BcsInfo::measuredCurrent, wordAt(2), amperes},
    {&BcsInfo::maxCellVoltage, {.firstByte = 4, .firstBit = 0, .bitCount = 12}, hundredths},
    {&BcsInfo::maxCellGroup, {.firstByte = 5, .firstBit = 4, .bitCount = 4}},
    {&BcsInfo::soc, byteAt(6)},
    {&BcsInfo::remainingMinutes, wordAt(7)},
};

constexpr Field<CcsInfo> ccs[] = {
    {&CcsInfo::outputVoltage, wordAt(0), tenths},
    {&CcsInfo::outputCurrent, wordAt(2), amperes},
    {&CcsInfo::chargingMinutes, wordAt(4)},
    {&CcsInfo::chargingAllowed, statusAt(6, 0)},
};

constexpr Field<BsmInfo> bsm[] = {
    {&BsmInfo::maxCellVoltageNumber, byteAt(0)},   {&BsmInfo::maxTemperature, byteAt(1), celsius},
    {&BsmInfo::maxTemperaturePoint, byteAt(2)},    {&BsmInfo::minTemperature, byteAt(3), celsius},
    {&BsmInfo::minTemperaturePoint, byteAt(4)},    {&BsmInfo::cellVoltageStatus, statusAt(5, 0)},
    {&BsmInfo::socStatus, statusAt(5, 2)},         {&BsmInfo::currentStatus, statusAt(5, 4)},
    {&BsmInfo::temperatureStatus, statusAt(5, 6)}, {&BsmInfo::insulationStatus, statusAt(6, 0)},
    {&BsmInfo::connectorStatus, statusAt(6, 2)},   {&BsmInfo::chargingAllowed, statusAt(6, 4)},
};

template <typename Record>
constexpr Field<Record> stop[] = {
    {&Record::reasons, byteAt(0)},
    {&Record::faults, wordAt(1)},
    {&Record::errors, byteAt(3)},
};

constexpr Field<BsdInfo> bsd[] = {
    {&BsdInfo::soc, byteAt(0)},
    {&BsdInfo::minCellVoltage, wordAt(1), hundredths},
    {&BsdInfo::maxCellVoltage, wordAt(3), hundredths},
    {&BsdInfo::minTemperature, byteAt(5), celsius},
    {&BsdInfo::maxTemperature, byteAt(6), celsius},
};

constexpr Field<CsdInfo> csd[] = {
    {&CsdInfo::chargingMinutes, wordAt(0)},
    {&CsdInfo::outputEnergy, wordAt(2), tenths},
    {&CsdInfo::chargerNumber, bytesAt(4, 4)},
};

constexpr Field<BemInfo> bem[] = {
    {&BemInfo::crmUnrecognized, statusAt(0, 0)},
    {&BemInfo::crmRecognized, statusAt(0, 2)},
    {&BemInfo::ctsAndCml, statusAt(1, 0)},
    {&BemInfo::cro, statusAt(1, 2)},
    {&BemInfo::ccs, statusAt(2, 0)},
    {&BemInfo::cst, statusAt(2, 2)},
    {&BemInfo::csd, statusAt(3, 0)},
};

constexpr Field<CemInfo> cem[] = {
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
        info.temperatures.append(qint16(byte + celsius.offset));
    return info;
}

} // namespace

std::optional<Message> decode(int pgn, const QByteArray& bytes)
{
    const Bytes message = bytesOf(bytes);
    // clang-format off
    switch (pgn) {
    case 0x0100: return read(crm, message);
    case 0x0200: return read(brm, message);
    case 0x0600: return read(bcp, message);
    case 0x0700: return read(cts, message);
    case 0x0800: return read(cml, message);
    case 0x0900: return read(bro, message);
    case 0x0A00: return read(cro, message);
    case 0x1000: return read(bcl, message);
    case 0x1100: return read(bcs, message);
    case 0x1200: return read(ccs, message);
    case 0x1300: return read(bsm, message);
    case 0x1500: return readCellVoltages(message);
    case 0x1600: return readTemperatures(message);
    case 0x1900: return read(stop<BstInfo>, message);
    case 0x1A00: return read(stop<CstInfo>, message);
    case 0x1C00: return read(bsd, message);
    case 0x1D00: return read(csd, message);
    case 0x1E00: return read(bem, message);
    case 0x1F00: return read(cem, message);
    case 0x2600: return read(chm, message);
    case 0x2700: return BhmInfo{};
    default: return std::nullopt;
    }
    // clang-format on
}

} // namespace charging
