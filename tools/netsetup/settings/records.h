#pragma once

#include "tools/netsetup/settings/adaptersettings.h"

// Between the settings and the records of the configuration protocol.
namespace netsetup {

/// The device page alone.
AdapterSettings fromRecord(const DeviceBasicInfo& record);
ChannelSettings fromRecord(const CANConfig& record, const Standard_Extend& filters);
NetworkSettings fromRecord(const IPInfo& record);
NetworkSettings fromRecord(const WIFIConfig& record);

// Nothing when a row is malformed or too large for its field. Bytes that no row shows are zero.
DeviceBasicInfo deviceRecord(const AdapterSettings& settings);
std::optional<CANConfig> channelRecord(const AdapterSettings& settings, int channel);
std::optional<IPInfo> lanRecord(const AdapterSettings& settings);
std::optional<WIFIConfig> wifiRecord(const AdapterSettings& settings);

} // namespace netsetup
