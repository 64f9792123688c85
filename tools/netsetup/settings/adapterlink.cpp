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
    if (!Ovix_ReadDeviceProperty(m_strDeviceIP, &device))
        return std::nullopt;
    AdapterSettings settings = fromRecord(device);

    for (int number = 0; number < device.channelCount; ++number) {
        const std::optional<ChannelSettings> channel = readChannel(number);
        if (!channel)
            return std::nullopt;
        settings.channels.push_back(*channel);
    }

    IPInfo lan;
    if (!Ovix_ReadIPConfig(m_strDeviceIP, &lan))
        return std::nullopt;
    settings.lan = fromRecord(lan);
    m_lanReadValues = effectivePart(lanRecord(settings).value());

    if (settings.hasWifi()) {
        WIFIConfig wifi;
        if (!Ovix_ReadWIFIConfig(m_strDeviceIP, &wifi))
            return std::nullopt;
        settings.wifi = fromRecord(wifi);
    }
    return settings;
}

std::optional<ChannelSettings> AdapterLink::readChannel(int channel)
{
    CANConfig config;
    Standard_Extend filters;
    if (!Ovix_ReadCanConfig(channel, m_strDeviceIP, &config) ||
        !Ovix_ReadCanFilterStandard(m_strDeviceIP, channel, ronsel::StandardKind, &filters.standard) ||
        !Ovix_ReadCanFilterExtend(m_strDeviceIP, channel, ronsel::ExtendedKind, &filters.extended))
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

    if (!setDeviceBasicInfo(device))
        return Page::Device;
    for (const CANConfig& config : channels) {
        if (!setDeviceCanProtrol(config, settings.channels[config.channel].filters))
            return Page::Channel;
    }
    if (!setDeviceCANIPinfo(*lan))
        return Page::Lan;
    if (wifi && !setDeviceCANWifiInfo(*wifi))
        return Page::Wifi;

    if (effectivePart(*lan) != m_lanReadValues) {
        m_lanReadValues = effectivePart(*lan);
        restart();
    }
    return std::nullopt;
}

bool AdapterLink::setDeviceBasicInfo(const DeviceBasicInfo& info)
{
    return Ovix_WriteDeviceProperty(m_strDeviceIP, &info);
}

bool AdapterLink::setDeviceCanProtrol(const CANConfig& config, const Standard_Extend& filters)
{
    // A refused write does not hold back the channel's other two.
    bool accepted = Ovix_WriteCanConfig(m_strDeviceIP, &config);
    accepted &= Ovix_WriteCanFilterStandard(m_strDeviceIP, ronsel::StandardKind, config.channel, &filters.standard);
    accepted &= Ovix_WriteCanFilterExtend(m_strDeviceIP, ronsel::ExtendedKind, config.channel, &filters.extended);
    return accepted;
}

bool AdapterLink::setDeviceCANIPinfo(const IPInfo& info)
{
    return Ovix_WriteIpConfig(m_strDeviceIP, &info);
}

bool AdapterLink::setDeviceCANWifiInfo(const WIFIConfig& info)
{
    return Ovix_WriteWIFIConfig(m_strDeviceIP, &info);
}

bool AdapterLink::restoreDefaults()
{
    return Ovix_Default(m_strDeviceIP);
}

void AdapterLink::restart()
{
    Ovix_DeviceReset(m_strDeviceIP);
}

} // namespace netsetup
