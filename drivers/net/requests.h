// The two requests that Dorvex makes on an adapter's configuration port.
#pragma once

#include "drivers/include/ovix.h"

#include <optional>

namespace dorvex {

std::optional<Ovix_DeviceInfo> queryDeviceInfo(const IP_Info& addresses);
/// True when the request has left. No answer is awaited.
bool requestRestart(const char* ip);

} // namespace dorvex
