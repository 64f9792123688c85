#include "tools/netsetup/settings/records.h"

#include "common/hextext.h"
#include "common/textdecoding.h"
#include "tools/netsetup/settings/addresstext.h"
#include "tools/netsetup/settings/rows.h"

namespace netsetup {
namespace {

Field numberField(qint64 number)
{
    return {QString::number(number)};
}

int rateIndex(const Row& row, quint32 word)
{
    int index = 0;
    while (row.isPreset(index) && row.options[index].timingWord != word)
        ++index;
    return index;
}

Field decode(const Row& row, ByteView bytes)
{
    const std::span characters(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (row.kind) {
    case Kind::Check:
    case Kind::FdSupport:
        return numberField(bytes[0] == 1);
    case Kind::Choice:
        return numberField(bytes[0] - row.firstCode);
    case Kind::Protocol:
        if (!row.offers(bytes[0]))
            return {QString::number(bytes[0]), QByteArray(characters.data(), characters.size())};
        return numberField(bytes[0] == 1 && bytes[1] == 1 ? int{CanFdBrs} : bytes[0]);
    case Kind::Rate:
        return numberField(rateIndex(row, fromBigEndian(bytes)));
    case Kind::TimingWord:
        return {text::hexBytes(bytes).remove(' ')};
    case Kind::Address:
    case Kind::Mac:
        return {onCharToQString(bytes)};
    case Kind::Port:
    case Kind::Packages:
    case Kind::Timeout:
    case Kind::ChannelCount:
        return numberField(fromBigEndian(bytes));
    case Kind::Name:
    case Kind::Password:
    case Kind::Description:
        return {text::decode(terminated(characters)), terminated(characters)};
    case Kind::InterfaceName:
        return {row.offers(bytes[0]) ? row.options[bytes[0]].text : ""};
    case Kind::Version:
        return {QString("%1.%2.%3").arg(bytes[0]).arg(bytes[1]).arg(bytes[2])};
    }
    return {};
}

/// The library takes timing words in host byte order.
std::optional<QByteArray> encodeRate(const Row& row, int index, const QString& customWord)
{
    const std::optional<quint32> word =
        row.isPreset(index) ? row.options[index].timingWord : text::parseHex(customWord);
    if (!word)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(&*word), sizeof *word);
}

std::optional<QByteArray> encodeText(const QString& text, std::size_t size)
{
    const QByteArray bytes = text.toUtf8();
    if (std::size_t(bytes.size()) > size || bytes.contains('\0'))
        return std::nullopt;
    return bytes;
}

/// The bytes that the row puts at the start of its place.
std::optional<QByteArray> encode(Rows rows, std::size_t index, const Fields& fields)
{
    const Row& row = rows[index];
    const Field& field = fields.at(row.key);
    if (field.bytesRead)
        return field.bytesRead;

    switch (row.kind) {
    case Kind::Check:
    case Kind::Choice:
        return toBigEndian(qint64{field.number()} + row.firstCode, 1);
    case Kind::Protocol:
        return field.number() == CanFdBrs ? QByteArray(2, 1) : toBigEndian(field.number(), 1);
    case Kind::Rate:
        return encodeRate(row, field.number(), fields.at(rows[index + 1].key).text);
    case Kind::Address:
        return parseAddress(field.text);
    case Kind::Mac:
        return parseMac(field.text);
    case Kind::Port:
    case Kind::Packages:
    case Kind::Timeout:
        return parseDecimal(field.text, row.place.size);
    case Kind::Name:
    case Kind::Password:
        return encodeText(field.text, row.place.size);
    default:
        return QByteArray();
    }
}

template <typename Record>
Fields decodeRows(Rows rows, const Record& record)
{
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(&record), sizeof record);
    Fields fields;
    for (const Row& row : rows)
        fields[row.key] = decode(row, bytes.subspan(row.place.offset, row.place.size));
    return fields;
}

template <typename Record>
std::optional<Record> encodeRows(Rows rows, const Fields& fields)
{
    Record record{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<QByteArray> bytes = encode(rows, i, fields);
        if (!bytes)
            return std::nullopt;
        std::ranges::copy(*bytes, reinterpret_cast<char*>(&record) + rows[i].place.offset);
    }
    return record;
}

template <typename Record>
NetworkSettings decodeNetwork(Rows rows, const Record& record)
{
    NetworkSettings network{decodeRows(rows, record), {}};
    network.targets.assign(record.targets);
    network.targets.count = std::min<std::size_t>(record.targetCount, std::size(record.targets));
    return network;
}

template <typename Record>
std::optional<Record> encodeNetwork(Rows rows, const NetworkSettings& network)
{
    std::optional<Record> record = encodeRows<Record>(rows, network.fields);
    if (record) {
        record->targetCount = network.targets.count;
        std::copy_n(network.targets.entries.begin(), std::size(record->targets), record->targets);
    }
    return record;
}

} // namespace

AdapterSettings fromRecord(const DeviceBasicInfo& record)
{
    AdapterSettings settings;
    settings.interfaceKind = record.interfaceKind;
    settings.device = decodeRows(deviceRows(settings), record);
    return settings;
}

ChannelSettings fromRecord(const CANConfig& record, const Standard_Extend& filters)
{
    return {decodeRows(channelRows(), record), filters};
}

NetworkSettings fromRecord(const IPInfo& record)
{
    return decodeNetwork(lanRows(), record);
}

NetworkSettings fromRecord(const WIFIConfig& record)
{
    return decodeNetwork(wifiRows(), record);
}

DeviceBasicInfo deviceRecord(const AdapterSettings& settings)
{
    DeviceBasicInfo record = encodeRows<DeviceBasicInfo>(deviceRows(settings), settings.device).value();
    if (!settings.hasWifi())
        record.lanEnabled = record.wifiEnabled = 1;
    return record;
}

std::optional<CANConfig> channelRecord(const AdapterSettings& settings, int channel)
{
    std::optional<CANConfig> record = encodeRows<CANConfig>(channelRows(), settings.channels[channel].fields);
    if (record)
        record->channel = channel;
    return record;
}

std::optional<IPInfo> lanRecord(const AdapterSettings& settings)
{
    return encodeNetwork<IPInfo>(lanRows(), settings.lan);
}

std::optional<WIFIConfig> wifiRecord(const AdapterSettings& settings)
{
    return encodeNetwork<WIFIConfig>(wifiRows(), settings.wifi);
}

} // namespace netsetup
