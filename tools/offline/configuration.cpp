#include "tools/offline/configuration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace offline {
namespace {

constexpr char kPagesKey[] = "CANParam";
constexpr char kSendTypeKey[] = "SendType";
constexpr char kRowsKey[] = "Tembors";

enum Field { Channel, Id, FrameType, FrameFormat, Protocol, Times, Interval, Length, Data, FieldCount };

QString rowString(const ListRow& row)
{
    const auto number = [](int value) { return QString::number(value); };
    return QStringList{number(row.channel),
                       row.id,
                       number(row.frameType),
                       number(row.frameFormat),
                       number(row.protocol),
                       row.times,
                       row.interval,
                       number(row.length),
                       row.data}
        .join(", ");
}

/// The texts keep the blank that follows each comma.
std::optional<ListRow> parseRow(const QString& text)
{
    const QStringList fields = text.split(',', Qt::SkipEmptyParts);
    if (fields.size() < FieldCount)
        return std::nullopt;
    bool isNumber = false;
    const int length = fields[Length].simplified().remove(' ').toInt(&isNumber);
    if (!isNumber || !isDataLength(length))
        return std::nullopt;
    return ListRow{.channel = fields[Channel].toInt(),
                   .id = fields[Id],
                   .frameType = fields[FrameType].toInt(),
                   .frameFormat = fields[FrameFormat].toInt(),
                   .protocol = fields[Protocol].toInt(),
                   .times = fields[Times],
                   .interval = fields[Interval],
                   .length = length,
                   .data = fields[Data]};
}

} // namespace

QByteArray Configuration::toFile() const
{
    const QJsonObject root{{kPagesKey, pages}, {kSendTypeKey, sendType}, {kRowsKey, GetJsontoffListData()}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).replace("\n", "\r\n");
}

std::optional<Configuration> Configuration::fromFile(const QByteArray& content, QString& parserError)
{
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(content, &error).object();
    if (error.error != QJsonParseError::NoError)
        parserError = error.errorString();
    if (!root.contains(kPagesKey) || !root.contains(kRowsKey))
        return std::nullopt;

    Configuration configuration{root[kPagesKey].toArray(), root[kSendTypeKey].toInt(), {}};
    if (!configuration.setJsontoffListData(root[kRowsKey].toArray()))
        return std::nullopt;
    return configuration;
}

QJsonArray Configuration::GetJsontoffListData() const
{
    QJsonArray rowStrings;
    for (const ListRow& row : rows)
        rowStrings.append(rowString(row));
    return rowStrings;
}

bool Configuration::setJsontoffListData(const QJsonArray& rowStrings)
{
    rows.clear();
    for (const QJsonValue& text : rowStrings) {
        const std::optional<ListRow> row = parseRow(text.toString());
        if (!row)
            return false;
        rows.push_back(*row);
    }
    return true;
}

} // namespace offline
