#include "tarvelon/device/ovixcanfdinterface.h"

#include "platform/os/library.h"

#include <array>
#include <mutex>
#include <utility>

struct OvixCANFDInterface::Binding {
    bool load(const QString& fileName)
    {
        return library.load(fileName) && library.resolve(Ovix_OpenDevice, "Ovix_OpenDevice") &&
               library.resolve(Ovix_DevPath, "Ovix_DevPath") && library.resolve(Ovix_CloseDevice, "Ovix_CloseDevice") &&
               library.resolve(Ovix_InitCAN, "Ovix_InitCAN") &&
               library.resolve(Ovix_GetDeviceInfo, "Ovix_GetDeviceInfo") &&
               library.resolve(Ovix_GetReceiveNum, "Ovix_GetReceiveNum") &&
               library.resolve(Ovix_ClearBuffer, "Ovix_ClearBuffer") &&
               library.resolve(Ovix_StartCAN, "Ovix_StartCAN") && library.resolve(Ovix_ResetCAN, "Ovix_ResetCAN") &&
               library.resolve(Ovix_Transmit, "Ovix_Transmit") && library.resolve(Ovix_Receive, "Ovix_Receive") &&
               library.resolve(Ovix_Set_Value, "Ovix_Set_Value") && library.resolve(Ovix_Get_Value, "Ovix_Get_Value");
    }

    Ovix_ChannelHandle handleOf(int channel) const
    {
        return channel >= 0 && channel < kMaxChannels ? channels[channel].load() : nullptr;
    }

    os::Library library;
    decltype(&::Ovix_OpenDevice) Ovix_OpenDevice = nullptr;
    decltype(&::Ovix_DevPath) Ovix_DevPath = nullptr;
    decltype(&::Ovix_CloseDevice) Ovix_CloseDevice = nullptr;
    decltype(&::Ovix_InitCAN) Ovix_InitCAN = nullptr;
    decltype(&::Ovix_GetDeviceInfo) Ovix_GetDeviceInfo = nullptr;
    decltype(&::Ovix_GetReceiveNum) Ovix_GetReceiveNum = nullptr;
    decltype(&::Ovix_ClearBuffer) Ovix_ClearBuffer = nullptr;
    decltype(&::Ovix_StartCAN) Ovix_StartCAN = nullptr;
    decltype(&::Ovix_ResetCAN) Ovix_ResetCAN = nullptr;
    decltype(&::Ovix_Transmit) Ovix_Transmit = nullptr;
    decltype(&::Ovix_Receive) Ovix_Receive = nullptr;
    decltype(&::Ovix_Set_Value) Ovix_Set_Value = nullptr;
    decltype(&::Ovix_Get_Value) Ovix_Get_Value = nullptr;

    Ovix_DeviceHandle device = nullptr;
    std::array<std::atomic<Ovix_ChannelHandle>, kMaxChannels> channels{};
};

OvixCANFDInterface::OvixCANFDInterface() = default;
OvixCANFDInterface::~OvixCANFDInterface() = default;

std::shared_ptr<OvixCANFDInterface> OvixCANFDInterface::getInstance()
{
    static const std::shared_ptr<OvixCANFDInterface> instance(new OvixCANFDInterface);
    return instance;
}

// Runs the call while the device is certain to stay open; gives an empty result when it is closed.
template <typename Result, typename Call>
Result OvixCANFDInterface::withDevice(Call call)
{
    // Tested before the lock too, so that busy callers cannot keep a close waiting for ever.
    if (!m_deviceOpen)
        return Result();
    const std::shared_lock lock(m_mutex);
    return m_deviceOpen ? call(*m_binding) : Result();
}

bool OvixCANFDInterface::loadLibrary(uint16_t deviceType)
{
    unloadLibrary();
    const bool isUsb = ovix::isUsbDeviceType(deviceType);
    if (!isUsb && !ovix::isNetworkDeviceType(deviceType))
        return false;
    m_driverFamily = isUsb ? UsbFamily : deviceType == 7 || deviceType == 8 ? WifiFamily : LanFamily;
    m_networkWorkMode = ovix::NetUdp;

    auto binding = std::make_unique<Binding>();
    if (!binding->load(isUsb ? "fellick.dll" : "dorvex.dll"))
        return false;
    m_binding = std::move(binding);
    return true;
}

void OvixCANFDInterface::unloadLibrary()
{
    closeDevice();
    m_binding.reset();
}

bool OvixCANFDInterface::openDevice(uint16_t deviceType, uint16_t deviceIndex)
{
    closeDevice();
    if (!m_binding)
        return false;
    stopTransmitting({});
    m_transmitting = true;
    m_binding->device = m_binding->Ovix_OpenDevice(deviceType, deviceIndex, 0);
    m_deviceOpen = ovix::isValidDevice(m_binding->device);
    return m_deviceOpen;
}

void OvixCANFDInterface::closeDevice()
{
    if (!m_deviceOpen.exchange(false))
        return;
    const std::unique_lock lock(m_mutex);
    m_binding->Ovix_CloseDevice(std::exchange(m_binding->device, nullptr));
    for (auto& channel : m_binding->channels)
        channel = nullptr;
}

void OvixCANFDInterface::setNetworkAddresses(const IP_Info& addresses)
{
    m_networkWorkMode = static_cast<ovix::NetMode>(addresses.workMode);
    withDevice<bool>([&](Binding& driver) {
        const uint8_t code = ovix::NetValueAddresses;
        return driver.Ovix_Set_Value(driver.device, &code, &addresses);
    });
}

bool OvixCANFDInterface::initChannel(int channel, const Ovix_CANFD_InitConfig& config)
{
    return withDevice<bool>([&](Binding& driver) {
        driver.channels.at(channel) = driver.Ovix_InitCAN(driver.device, static_cast<uint8_t>(channel), &config);
        return driver.handleOf(channel) != nullptr;
    });
}

bool OvixCANFDInterface::startChannel(int channel)
{
    return withDevice<bool>([&](Binding& driver) { return driver.Ovix_StartCAN(driver.handleOf(channel)); });
}

bool OvixCANFDInterface::resetChannels()
{
    return withDevice<bool>([](Binding& driver) {
        bool allReset = true;
        for (auto& channel : driver.channels) {
            if (const Ovix_ChannelHandle handle = channel.exchange(nullptr))
                allReset &= driver.Ovix_ResetCAN(handle);
        }
        return allReset;
    });
}

uint32_t OvixCANFDInterface::transmit(int channel, std::span<const Ovix_CANFD_Transmit_Data> frames)
{
    if (!m_transmitting)
        return 0;
    ++m_transmitsUnderWay;
    const uint32_t sent = m_transmitting ? withDevice<uint32_t>([&](Binding& driver) {
        return driver.Ovix_Transmit(driver.handleOf(channel), frames.data(), static_cast<uint32_t>(frames.size()));
    })
                                         : 0;
    if (--m_transmitsUnderWay == 0 && !m_transmitting) {
        const std::lock_guard lock(m_transmitsEndedMutex);
        if (const std::function<void()> ended = std::exchange(m_transmitsEnded, nullptr))
            ended();
    }
    return sent;
}

// The count is read under the lock, so that the last transmit to end either finds `ended` or ends before the count is
// read.
bool OvixCANFDInterface::stopTransmitting(std::function<void()> ended)
{
    m_transmitting = false;
    const std::lock_guard lock(m_transmitsEndedMutex);
    m_transmitsEnded = std::move(ended);
    if (m_transmitsUnderWay != 0)
        return false;
    m_transmitsEnded = nullptr;
    return true;
}

uint32_t OvixCANFDInterface::receive(int channel, std::span<Ovix_CANFD_Receive_Data> entries)
{
    return withDevice<uint32_t>([&](Binding& driver) {
        return driver.Ovix_Receive(driver.handleOf(channel), entries.data(), static_cast<uint32_t>(entries.size()), 0);
    });
}

QString OvixCANFDInterface::devicePath()
{
    return withDevice<QString>([](Binding& driver) { return QString::fromWCharArray(driver.Ovix_DevPath()); });
}

Ovix_DeviceInfo OvixCANFDInterface::deviceInfo()
{
    return withDevice<Ovix_DeviceInfo>([](Binding& driver) {
        Ovix_DeviceInfo info{};
        driver.Ovix_GetDeviceInfo(driver.device, &info);
        return info;
    });
}

int OvixCANFDInterface::tcpConnectionCount()
{
    return withDevice<int>([](Binding& driver) {
        const uint8_t code = ovix::NetValueClients;
        Ovix_TcpClientList clients{};
        driver.Ovix_Get_Value(driver.device, &code, &clients);
        return static_cast<int>(clients.count);
    });
}
