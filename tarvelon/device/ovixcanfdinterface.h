#pragma once

#include "drivers/include/ovix.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>

// The analyser's binding to the driver library that the device type selects, with the handles of the open adapter.
//
// One thread at a time opens or closes: the GUI's opens, and the main window closes on a thread of its own, since a
// silent adapter makes each channel's reset wait for the driver's time-out. The rest may be called from any thread at
// any time. Closing waits for the calls under way, and a call that comes later fails without reaching the library.
class OvixCANFDInterface
{
public:
    static constexpr int kMaxChannels = 8;
    enum DriverFamily { UsbFamily = 0, LanFamily = 1, WifiFamily = 2 };

    static std::shared_ptr<OvixCANFDInterface> getInstance();
    ~OvixCANFDInterface();

    // Gives up an earlier library. Fails for an unknown device type, a missing library or a missing entry point.
    bool loadLibrary(uint16_t deviceType);
    void unloadLibrary();

    bool openDevice(uint16_t deviceType, uint16_t deviceIndex);
    // For a network adapter, before its first channel is initialised.
    void setNetworkAddresses(const IP_Info& addresses);
    bool initChannel(int channel, const Ovix_CANFD_InitConfig& config);
    bool startChannel(int channel);
    // Takes every initialised channel off the bus. False when the adapter refused one; the others are still reset.
    bool resetChannels();
    void closeDevice();

    // The number of frames sent: all of them, or 0 on failure.
    uint32_t transmit(int channel, std::span<const Ovix_CANFD_Transmit_Data> frames);
    // Makes every later transmit fail at once, until a device is opened. True when no transmit is under way; else
    // `ended` is called once the last of them has ended, on its thread. A later call replaces an `ended` not yet
    // called.
    bool stopTransmitting(std::function<void()> ended);
    // Copies the entries that are waiting and returns their number; never waits for more.
    uint32_t receive(int channel, std::span<Ovix_CANFD_Receive_Data> entries);

    bool isDeviceOpen() const { return m_deviceOpen; }
    DriverFamily driverFamily() const { return m_driverFamily; }
    // ovix::NetUdp with a USB adapter.
    ovix::NetMode networkWorkMode() const { return m_networkWorkMode; }
    QString devicePath();
    // All zero when the adapter does not tell.
    Ovix_DeviceInfo deviceInfo();
    int tcpConnectionCount();

private:
    struct Binding;

    OvixCANFDInterface();

    template <typename Result, typename Call>
    Result withDevice(Call call);

    std::shared_mutex m_mutex; // shared for a call into the library, exclusive to close the device
    std::atomic<bool> m_transmitting = true;
    std::atomic<int> m_transmitsUnderWay = 0;
    std::mutex m_transmitsEndedMutex;
    std::function<void()> m_transmitsEnded;
    std::unique_ptr<Binding> m_binding;
    std::atomic<bool> m_deviceOpen = false;
    std::atomic<DriverFamily> m_driverFamily = UsbFamily;
    std::atomic<ovix::NetMode> m_networkWorkMode = ovix::NetUdp;
};
