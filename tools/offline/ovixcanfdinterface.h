#pragma once

#include "drivers/include/ovix.h"
#include "platform/os/library.h"

#include <memory>

namespace offline {

/// Tembor's binding to the USB driver library.
class OvixCANFDInterface
{
public:
    static std::shared_ptr<OvixCANFDInterface> getInstance();

    /// Binds the entry points anew, so no adapter may be open. False for a type without a driver, a missing library
    /// and one that lacks a needed entry point.
    bool loadLibrary(quint16 type);

    decltype(&Ovix_OpenDevice) openDevice = nullptr;
    decltype(&Ovix_CloseDevice) closeDevice = nullptr;
    decltype(&Ovix_GetDeviceInfo) getDeviceInfo = nullptr; ///< a library may lack it
    decltype(&Ovix_InternalTransport) internalTransport = nullptr;

private:
    os::Library m_library;
};

} // namespace offline
