#include "tools/netsetup/settings/settingsfile.h"

#include "common/hextext.h"
#include "tools/netsetup/settings/addresstext.h"
#include "tools/netsetup/settings/rows.h"

#include <QDebug>
#include <QRegularExpression>

#include <climits>

namespace netsetup {
namespace {

enum class Format { Configuration, Language };

constexpr char kDeviceTypeKey[] = "DeviceType";
constexpr char kDeviceKey[] = "DeviceBasicInfo";
constexpr char kInterfaceKindKey[] = "nInterfaceType";
constexpr char kChannelKey[] = "ChannelNum";
constexpr char kFiltersKey[] = "ChannelFilter";
constexpr char kTargetCountKey[] = "TargetNumberIP";
constexpr int kMaxChannels = 255;

struct FilterLayout {
    const char* countKey;
    const char* entryKey;
    quint32 maxId; // that the protocol can carry
};
constexpr FilterLayout kStandardLayout{"Standard_Cound", "StandardFilter", UINT16_MAX};
constexpr FilterLayout kExtendedLayout{"Extend_Cound", "Extend_Filter", UINT32_MAX};

struct NetworkLayout {
    Rows (*rows)();
    const char* key;
    const char* targetKey;
    const char* addressKey;
    const char* portKey;
    int maxTargets;
};
constexpr NetworkLayout kLanLayout{lanRows, "IPSet", "TargetIp", "IP", "Port", ronsel::MaxLanTargets};
constexpr NetworkLayout kWifiLayout{wifiRows, "WIFISet", "ValidIp", "WIFIIP", "WIFIPort", ronsel::MaxWifiTargets};

QString numbered(const char* key, std::size_t number)
{
    return key + QString::number(number);
}

QJsonObject writeRows(Rows rows, const Fields& fields, Format format)
{
    QJsonObject object;
    for (const Row& row : rows) {
        const Field& field = fields.at(row.key);
        if (row.kind == Kind::Password && format == Format::Language)
            continue;
        if (row.kind == Kind::FdSupport)
            object[row.key] = field.number() == 1 ? "1" : "0";
        else if (row.exportsCode && format == Format::Configuration)
            object[row.key] = QString::number(field.number() + row.firstCode);
        else
            object[row.key] = field.text;
    }
    return object;
}

template <int Capacity>
void writeFilters(QJsonObject& object, const FilterLayout& layout, const ronsel::FilterList<Capacity>& list)
{
    if (list.count > 0)
        object[layout.countKey] = QString::number(list.count);
    for (std::size_t i = 0; i < list.count; ++i) {
        const ronsel::Filter& filter = list.entries[i];
        object[numbered(layout.entryKey, i)] = QJsonObject{{"ID1", QString::number(filter.id1, 16)},
                                                           {"ID2", QString::number(filter.id2, 16)},
                                                           {"Type", QString::number(filter.type, 16)}};
    }
}

QJsonObject writeChannel(const ChannelSettings& channel, Format format)
{
    QJsonObject filters;
    writeFilters(filters, kStandardLayout, channel.filters.standard);
    writeFilters(filters, kExtendedLayout, channel.filters.extended);
    QJsonObject object = writeRows(channelRows(), channel.fields, format);
    object[kFiltersKey] = filters;
    return object;
}

QJsonObject writeNetwork(const NetworkLayout& layout, const NetworkSettings& network, Format format)
{
    QJsonObject object = writeRows(layout.rows(), network.fields, format);
    object[kTargetCountKey] = QString::number(network.targets.count);
    for (std::size_t i = 0; i < network.targets.count; ++i) {
        const iPconfig& target = network.targets.entries[i];
        object[numbered(layout.targetKey, i)] = QJsonObject{{layout.addressKey, onCharToQString(target.ip)},
                                                            {layout.portKey, onCharToQString(target.port)}};
    }
    return object;
}

QJsonObject writeSettings(const AdapterSettings& settings, Format format)
{
    QJsonObject device = writeRows(deviceRows(settings), settings.device, format);
    if (format == Format::Configuration)
        device[kInterfaceKindKey] = QString::number(settings.interfaceKind);

    QJsonObject file{{kDeviceKey, device}, {kLanLayout.key, writeNetwork(kLanLayout, settings.lan, format)}};
    for (std::size_t i = 0; i < settings.channels.size(); ++i)
        file[numbered(kChannelKey, i)] = writeChannel(settings.channels[i], format);
    if (settings.hasWifi())
        file[kWifiLayout.key] = writeNetwork(kWifiLayout, settings.wifi, format);
    return file;
}

/// 0 for a text that is no number. A huge number stays huge, so that it cannot pass for a valid one.
int readNumber(const QJsonValue& value)
{
    static const QRegularExpression decimal("^[+-]?[0-9]+$");
    constexpr int kHuge = INT_MAX / 2;
    const QString text = value.toString().trimmed();
    if (!decimal.match(text).hasMatch())
        return 0;
    bool fits = false;
    const int number = text.toInt(&fits);
    return fits ? std::clamp(number, -kHuge, kHuge) : text.startsWith('-') ? -kHuge : kHuge;
}

/// A missing value is 0.
std::optional<quint32> readHex(const QJsonValue& value, quint32 maximum)
{
    const std::optional<quint32> number = value.toString().isEmpty() ? 0 : text::parseHex(value.toString());
    return number && *number <= maximum ? number : std::nullopt;
}

QString readValue(const Row& row, const QJsonValue& value)
{
    switch (row.kind) {
    case Kind::Check:
        return QString::number(readNumber(value) == 1);
    case Kind::Choice:
    case Kind::Protocol:
    case Kind::Rate:
    case Kind::FdSupport:
        return QString::number(readNumber(value) - (row.exportsCode ? row.firstCode : 0));
    case Kind::ChannelCount:
        return QString::number(std::max(0, readNumber(value)));
    default:
        return value.toString();
    }
}

Fields readRows(Rows rows, const QJsonValue& object)
{
    Fields fields;
    for (const Row& row : rows)
        fields[row.key].text = readValue(row, object[row.key]);
    return fields;
}

template <int Capacity>
bool readFilters(const QJsonValue& object, const FilterLayout& layout, ronsel::FilterList<Capacity>& list)
{
    list.count = std::clamp(readNumber(object[layout.countKey]), 0, Capacity);
    for (std::size_t i = 0; i < list.count; ++i) {
        const QJsonValue entry = object[numbered(layout.entryKey, i)];
        const std::optional<quint32> type = readHex(entry["Type"], UINT8_MAX);
        const std::optional<quint32> id1 = readHex(entry["ID1"], layout.maxId);
        const std::optional<quint32> id2 = readHex(entry["ID2"], layout.maxId);
        if (!type || !id1 || !id2)
            return false;
        list.entries[i] = {static_cast<std::uint8_t>(*type), {}, *id1, *id2};
    }
    return true;
}

bool readChannel(const QJsonValue& object, ChannelSettings& channel)
{
    channel.fields = readRows(channelRows(), object);
    return readFilters(object[kFiltersKey], kStandardLayout, channel.filters.standard) &&
           readFilters(object[kFiltersKey], kExtendedLayout, channel.filters.extended);
}

bool readNetwork(const QJsonObject& file, const NetworkLayout& layout, NetworkSettings& network)
{
    const QJsonValue object = file[layout.key];
    network.fields = readRows(layout.rows(), object);
    network.targets.count = std::clamp(readNumber(object[kTargetCountKey]), 0, layout.maxTargets);
    for (std::size_t i = 0; i < network.targets.count; ++i) {
        const QJsonValue entry = object[numbered(layout.targetKey, i)];
        qDebug() << entry.toObject();
        const std::optional<quint32> port = readHex(entry[layout.portKey], UINT16_MAX);
        const std::optional<iPconfig> target =
            port ? makeTarget(entry[layout.addressKey].toString(), *port) : std::nullopt;
        if (!target)
            return false;
        network.targets.entries[i] = *target;
    }
    return true;
}

} // namespace

QJsonObject toConfigurationFile(const AdapterSettings& settings, const QString& deviceType)
{
    QJsonObject file = writeSettings(settings, Format::Configuration);
    file[kDeviceTypeKey] = deviceType;
    return file;
}

QJsonObject toLanguageFile(const AdapterSettings& settings)
{
    return writeSettings(settings, Format::Language);
}

QString deviceTypeOf(const QJsonObject& file)
{
    return file[kDeviceTypeKey].toString();
}

std::optional<AdapterSettings> fromConfigurationFile(const QJsonObject& file)
{
    AdapterSettings settings;
    settings.interfaceKind = readNumber(file[kDeviceKey][kInterfaceKindKey]);
    settings.device = readRows(deviceRows(settings), file[kDeviceKey]);

    const int channelCount = settings.device.at(key::kChannelCount).number();
    if (channelCount > kMaxChannels)
        return std::nullopt;
    for (int i = 0; i < channelCount; ++i) {
        if (!readChannel(file[numbered(kChannelKey, i)], settings.channels.emplace_back()))
            return std::nullopt;
    }
    if (!readNetwork(file, kLanLayout, settings.lan))
        return std::nullopt;
    if (settings.hasWifi() && !readNetwork(file, kWifiLayout, settings.wifi))
        return std::nullopt;
    return settings;
}

} // namespace netsetup
