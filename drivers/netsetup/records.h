// The records that are not a plain copy of their payload.
#pragma once

#include "drivers/common/bytes.h"
#include "drivers/include/ronsel.h"

namespace ronsel {

using namespace ovix;

/// The record's first bytes as they stand.
template <typename Record>
Bytes bytesOf(const Record& record, std::size_t size = sizeof(Record))
{
    Bytes bytes(size);
    writeField(bytes, 0, &record, size);
    return bytes;
}

void readProperty(ByteView reply, DeviceBasicInfo& info);
Bytes canConfigPayload(const CANConfig& config);

/// False for a reply that carries the other list.
bool readFilters(ByteView reply, StandardFilters& list);
bool readFilters(ByteView reply, ExtendedFilters& list);
Bytes filtersPayload(std::uint8_t channel, std::uint8_t kind, const StandardFilters& list);
Bytes filtersPayload(std::uint8_t channel, std::uint8_t kind, const ExtendedFilters& list);

} // namespace ronsel
