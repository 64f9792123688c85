#pragma once

#include "tools/netsetup/settings/adaptersettings.h"

namespace netsetup {

enum class Page { Device, Channel, Lan, Wifi };

/// The adapter that was read last. Every call waits for its replies.
class AdapterLink
{
public:
    explicit AdapterLink(const QString& address) : m_address(address.toLatin1()) {}

    QString address() const { return m_address; }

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
    bool writeChannel(const CANConfig& config, const Standard_Extend& filters);

    QByteArray m_address;
    QByteArray m_lanInUse; // as last read or committed
};

} // namespace netsetup
