#pragma once

#include "tools/netsetup/settings/adaptersettings.h"

namespace netsetup {

enum class Page { Device, Channel, Lan, Wifi };

/// The adapter that was read last. Every call waits for its replies.
class AdapterLink
{
public:
    explicit AdapterLink(const QString& address) : m_strDeviceIP(address.toLatin1()) {}

    QString address() const { return m_strDeviceIP; }

    /// Nothing as soon as one request stays unanswered.
    std::optional<AdapterSettings> read();
    /// Checks all pages, writes them in turn and restarts the adapter when its LAN settings have changed. Gives the
    /// page at which that stopped, if any; a malformed page stops it before the first write.
    std::optional<Page> commit(const AdapterSettings& settings);

    /// False without an answer.
    bool restoreDefaults();
    void restart();

private:
    std::optional<ChannelSettings> readChannel(int channel);

    // Each writes one page and tells whether the adapter accepted it.
    bool setDeviceBasicInfo(const DeviceBasicInfo& info);
    bool setDeviceCanProtrol(const CANConfig& config, const Standard_Extend& filters);
    bool setDeviceCANIPinfo(const IPInfo& info);
    bool setDeviceCANWifiInfo(const WIFIConfig& info);

    QByteArray m_strDeviceIP;
    QByteArray m_lanReadValues; // as last read or committed
};

} // namespace netsetup
