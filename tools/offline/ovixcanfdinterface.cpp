#include "tools/offline/ovixcanfdinterface.h"

namespace offline {

std::shared_ptr<OvixCANFDInterface> OvixCANFDInterface::getInstance()
{
    static const auto instance = std::make_shared<OvixCANFDInterface>();
    return instance;
}

bool OvixCANFDInterface::loadLibrary(quint16 type)
{
    const bool hasDriver = type == 1 || type == 2 || type == 4 || type == 8;
    if (!hasDriver || !m_library.load("fellick.dll"))
        return false;

    // Never called here, but a library without them is no adapter driver.
    decltype(&Ovix_InitCAN) initCan = nullptr;
    decltype(&Ovix_StartCAN) startCan = nullptr;

    m_library.resolve(getDeviceInfo, "Ovix_GetDeviceInfo");
    return m_library.resolve(openDevice, "Ovix_OpenDevice") && m_library.resolve(closeDevice, "Ovix_CloseDevice") &&
           m_library.resolve(initCan, "Ovix_InitCAN") && m_library.resolve(startCan, "Ovix_StartCAN") &&
           m_library.resolve(internalTransport, "Ovix_InternalTransport");
}

} // namespace offline
