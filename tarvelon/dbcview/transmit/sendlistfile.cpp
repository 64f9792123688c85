#include "tarvelon/dbcview/transmit/sendlistfile.h"

#include "common/hextext.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace {

QString rowKey(size_t row)
{
    return QStringLiteral("CanMesage") + QString::number(row);
}

uint numberOf(const QJsonValue& value)
{
    return value.toString().toUInt();
}

/// There are three frame kinds and three send modes.
int choiceOf(const QJsonValue& value)
{
    constexpr uint kLastChoice = 2;
    const uint choice = numberOf(value);
    return choice <= kLastChoice ? static_cast<int>(choice) : 0;
}

QJsonObject objectOf(const SendListRow& row)
{
    QJsonObject object{{"CheckState", row.checked ? "1" : "0"},
                       {"MesName", row.name},
                       {"CanID", row.id},
                       {"CanType", QString::number(row.protocol)},
                       {"SendTimes", row.sendTimes},
                       {"SendInterval", row.interval},
                       {"DataLen", row.length},
                       {"Data", row.data}};
    if (row.extended)
        object.insert("FrameType", "1");
    return object;
}

SendListRow rowOf(const QJsonObject& object)
{
    // Only the extended kind is written; a row without it is of either.
    const bool extended = object["FrameType"].toString() == "1";
    return {.checked = numberOf(object["CheckState"]) == 1,
            .name = object["MesName"].toString(),
            .id = QString::number(text::parseHex(object["CanID"].toString()).value_or(0), 16),
            .protocol = choiceOf(object["CanType"]),
            .sendTimes = object["SendTimes"].toString(),
            .interval = object["SendInterval"].toString(),
            .length = QString::number(numberOf(object["DataLen"])),
            .data = object["Data"].toString(),
            .extended = extended,
            .kindKnown = extended};
}

} // namespace

QByteArray SendListFile::toJson() const
{
    QJsonObject root{{"fileName", databasePath},
                     {"CanDataNum", QString::number(rows.size())},
                     {"SendModel", QString::number(sendMode)}};
    for (size_t row = 0; row < rows.size(); ++row)
        root.insert(rowKey(row), objectOf(rows[row]));
    return QJsonDocument(root).toJson();
}

std::optional<SendListFile> SendListFile::fromJson(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    SendListFile file{.databasePath = root["fileName"].toString(), .sendMode = choiceOf(root["SendModel"])};
    if (file.databasePath.isEmpty())
        return std::nullopt;

    const uint count = numberOf(root["CanDataNum"]);
    for (size_t row = 0; row < count && root[rowKey(row)].isObject(); ++row)
        file.rows.push_back(rowOf(root[rowKey(row)].toObject()));

    // A list that gives one row of an identifier the extended kind and another none has told the two apart.
    std::set<QString> extendedIds;
    for (const SendListRow& row : file.rows) {
        if (row.extended)
            extendedIds.insert(row.id);
    }
    for (SendListRow& row : file.rows) {
        if (!row.kindKnown && extendedIds.contains(row.id))
            row.kindKnown = row.kindByAbsence = true;
    }
    return file;
}
