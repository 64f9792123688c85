#pragma once

#include <cstdint>
#include <vector>

/// The diagnostic services of SAE J1979 that the OBD-II page uses.
enum class ObdService : std::uint8_t {
    CurrentData = 0x01,
    StoredFaultCodes = 0x03,
    ClearFaultCodes = 0x04,
    VehicleInformation = 0x09,
};

/// The information type that asks the vehicle information service for the VIN.
inline constexpr int kVinInformationType = 2;

struct ObdRequest {
    ObdService service = ObdService::CurrentData;
    int pid = 0; ///< Or the information type. Its low byte is sent; the fault code services have none.
};

/// A whole answer, from its service byte on.
using ObdAnswer = std::vector<std::uint8_t>;
