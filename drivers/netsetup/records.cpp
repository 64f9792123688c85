#include "drivers/netsetup/records.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace ronsel {

namespace {

/// `Id` is the identifier's type on the wire.
template <typename Id>
constexpr std::size_t kWireFilterSize = 1 + 2 * sizeof(Id);

template <typename Id, int Capacity>
bool readList(ByteView reply, FilterKind kind, FilterList<Capacity>& list)
{
    if (reply[9] != kind)
        return false;
    ByteView entries = reply.subspan(11);
    list.count = std::min<std::size_t>({reply[10], Capacity, entries.size() / kWireFilterSize<Id>});
    for (Filter& filter : std::span(list.entries, list.count)) {
        filter = {.type = entries[0], .id1 = readBig<Id>(entries, 1), .id2 = readBig<Id>(entries, 1 + sizeof(Id))};
        entries = entries.subspan(kWireFilterSize<Id>);
    }
    return true;
}

template <typename Id, int Capacity>
Bytes listPayload(std::uint8_t channel, std::uint8_t kind, const FilterList<Capacity>& list)
{
    const std::uint8_t count = std::min<std::uint32_t>(list.count, Capacity);
    Bytes payload{channel, kind, count};
    for (const Filter& filter : std::span(list.entries, count)) {
        const std::size_t at = payload.size();
        payload.resize(at + kWireFilterSize<Id>);
        payload[at] = filter.type;
        writeBig<Id>(payload, at + 1, filter.id1);
        writeBig<Id>(payload, at + 1 + sizeof(Id), filter.id2);
    }
    return payload;
}

} // namespace

void readProperty(ByteView reply, DeviceBasicInfo& info)
{
    readField(info.properties, reply, 8);
    info.lanEnabled = reply[13];
    info.wifiEnabled = reply[14];
    info.canFd = reply[19];
    info.interfaceKind = reply[20];
    info.channelCount = reply[24];
    readField(info.hardwareVersion, reply, 25);
    readField(info.firmwareVersion, reply, 28);
    readField(info.descriptor, reply, 33);
    readField(info.serialNumber, reply, 53);
}

Bytes canConfigPayload(const CANConfig& config)
{
    Bytes payload = bytesOf(config);
    writeBig(payload, offsetof(CANConfig, arbitrationTiming), std::bit_cast<std::uint32_t>(config.arbitrationTiming));
    writeBig(payload, offsetof(CANConfig, dataTiming), std::bit_cast<std::uint32_t>(config.dataTiming));
    return payload;
}

bool readFilters(ByteView reply, StandardFilters& list)
{
    return readList<std::uint16_t>(reply, StandardKind, list);
}

bool readFilters(ByteView reply, ExtendedFilters& list)
{
    return readList<std::uint32_t>(reply, ExtendedKind, list);
}

Bytes filtersPayload(std::uint8_t channel, std::uint8_t kind, const StandardFilters& list)
{
    return listPayload<std::uint16_t>(channel, kind, list);
}

Bytes filtersPayload(std::uint8_t channel, std::uint8_t kind, const ExtendedFilters& list)
{
    return listPayload<std::uint32_t>(channel, kind, list);
}

} // namespace ronsel
