#include "tools/netsetup/settings/adapterlink.h"

#include "tools/netsetup/settings/records.h"

#include <cstddef>

namespace netsetup {
namespace {

/// The record without the target entries that are not in use.
QByteArray effectivePart(const IPInfo& lan)
{
    return QByteArray(reinterpret_cast<const char*>(&lan),
                      offsetof(IPInfo, targets) + lan.targetCount * sizeof(iPconfig));
}

} // namespace

std::optional<AdapterSettings> AdapterLink::read()
{
    DeviceBasicInfo device;
    if (!Ovix_ReadDeviceProperty(m_address, &device))
        return std::nullopt;
    AdapterSettings settings = fromRecord(device);

    for (int number = 0; number < device.channelCount; ++number) {
        const std::optional<ChannelSettings> channel = readChannel(number);
        if (!channel)
            return std::nullopt;
        settings.channels.push_back(*channel);
    }

    IPInfo lan;
    if (!Ovix_ReadIPConfig(m_address, &lan))
        return std::nullopt;
    settings.lan = fromRecord(lan);
    m_lanInUse = effectivePart(lanRecord(settings).value());

    if (settings.hasWifi()) {
        WIFIConfig wifi;
        if (!Ovix_ReadWIFIConfig(m_address, &wifi))
            return std::nullopt;
        settings.wifi = fromRecord(wifi);
    }
    return settings;
}

std::optional<ChannelSettings> AdapterLink::readChannel(int channel)
{
    CANConfig config;
    Standard_Extend filters;
    if (!Ovix_ReadCanConfig(channel, m_address, &config) ||
        !Ovix_ReadCanFilterStandard(m_address, channel, ronsel::StandardKind, &filters.standard) ||
        !Ovix_ReadCanFilterExtend(m_address, channel, ronsel::ExtendedKind, &filters.extended))
        return std::nullopt;
    return fromRecord(config, filters);
}

std::optional<Page> AdapterLink::commit(const AdapterSettings& settings)
{
    const DeviceBasicInfo device = deviceRecord(settings);
    std::vector<CANConfig> channels;
    for (int number = 0; number < std::ssize(settings.channels); ++number) {
        const std::optional<CANConfig> channel = channelRecord(settings, number);
        if (!channel)
            return Page::Channel;
        channels.push_back(*channel);
    }
    const std::optional<IPInfo> lan = lanRecord(settings);
    if (!lan)
        return Page::Lan;
    const std::optional<WIFIConfig> wifi = settings.hasWifi() ? wifiRecord(settings) : std::nullopt;
    if (settings.hasWifi() && !wifi)
        return Page::Wifi;

    if (!Ovix_WriteDeviceProperty(m_address, &device))
        return Page::Device;
    for (const CANConfig& config : channels) {
        if (!writeChannel(config, settings.channels[config.channel].filters))
            return Page::Channel;
    }
    if (!Ovix_WriteIpConfig(m_address, &*lan))
        return Page::Lan;
    if (wifi && !Ovix_WriteWIFIConfig(m_address, &*wifi))
        return Page::Wifi;

    if (effectivePart(*lan) != m_lanInUse) {
        m_lanInUse = effectivePart(*lan);
        restart();
    }
    return std::nullopt;
}

bool AdapterLink::writeChannel(const CANConfig& config, const Standard_Extend& filters)
{
    // A refused write does not hold back the channel's other two.
    bool accepted = Ovix_WriteCanConfig(m_address, &config);
    accepted &= Ovix_WriteCanFilterStandard(m_address, ronsel::StandardKind, config.channel, &filters.standard);
    accepted &= Ovix_WriteCanFilterExtend(m_address, ronsel::ExtendedKind, config.channel, &filters.extended);
    return accepted;
}

bool AdapterLink::restoreDefaults()
{
    return Ovix_Default(m_address);
}

void AdapterLink::restart()
{
    Ovix_DeviceReset(m_address);
}

} // namespace netsetup
