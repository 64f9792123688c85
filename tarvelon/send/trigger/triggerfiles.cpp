#include "tarvelon/send/trigger/triggerfiles.h"

#include "common/textdecoding.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/trigger/triggertexts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {

using Entry = TriggerSettingData;

/// A send record has the same keys in both files.
QVariantMap fieldsOf(const TaskData& task)
{
    return {{"name", task.name},
            {"id", task.id},
            {"frameType", task.frameType},
            {"frameFormat", task.frameFormat},
            {"protocal", task.protocol},
            {"sendTimes", task.sendTimes},
            {"sendInterval", task.sendInterval},
            {"dataLen", task.dataLen},
            {"strData", task.strData}};
}

/// `field` gives the text under a key. Whatever the file says, the record is one that the adapter can take.
template <typename Field>
TaskData taskOf(Field field, int idBase)
{
    const auto choice = [&](const char* key, uint last) {
        const uint index = field(key).toUInt();
        return quint8(index <= last ? index : 0);
    };
    const quint8 protocol = choice("protocal", ovix::ProtocolFdBrs);
    // An identifier of more than 32 bits stays out of range, in place of becoming 0.
    const quint64 id = std::min<quint64>(field("id").toULongLong(nullptr, idBase), std::numeric_limits<quint32>::max());
    return {.id = quint32(id),
            .frameType = choice("frameType", 1),
            .frameFormat = choice("frameFormat", 1),
            .protocol = protocol,
            .sendTimes = field("sendTimes").toUInt(),
            .sendInterval = field("sendInterval").toUInt(),
            .dataLen = quint16(std::min<uint>(field("dataLen").toUInt(), maxDataLength(protocol))),
            .strData = field("strData"),
            .name = field("name")};
}

// --- INI ---

template <typename List, typename Write>
void writeGroups(QSettings& ini, const char* countKey, const QString& prefix, const List& list, Write write)
{
    ini.setValue(countKey, int(list.size()));
    for (int i = 0; i < int(list.size()); ++i) {
        ini.beginGroup(prefix + QString::number(i));
        write(list[i]);
        ini.endGroup();
    }
}

template <typename Read>
void readGroups(QSettings& ini, const char* countKey, const QString& prefix, Read read)
{
    const int count = ini.value(countKey).toInt();
    bool present = true;
    for (int i = 0; i < count && present; ++i) {
        ini.beginGroup(prefix + QString::number(i));
        present = !ini.childKeys().isEmpty();
        if (present)
            read();
        ini.endGroup();
    }
}

void writeIniEntry(QSettings& ini, const Entry& entry)
{
    ini.setValue("nFlage", entry.nFlage);
    ini.setValue("Value", entry.Value);
    ini.setValue("nOperation", entry.nOperation);
    ini.setValue("nOperationValue", entry.nOperationValue);
    ini.setValue("nAction", entry.nAction);
    if (entry.nFlage != Entry::DataBytes)
        return;
    writeGroups(ini, "DataSize", "Data_", entry.listData, [&](const DataCorre& test) {
        ini.setValue("Digit", test.Digit);
        ini.setValue("Oper", test.Oper);
        ini.setValue("Val", test.Val);
    });
}

Entry readIniEntry(QSettings& ini)
{
    Entry entry{.nFlage = ini.value("nFlage").toInt(),
                .nOperation = ini.value("nOperation").toInt(),
                .Value = ini.value("Value").toUInt(),
                .nOperationValue = ini.value("nOperationValue").toUInt(),
                .nAction = ini.value("nAction").toInt()};
    if (entry.nFlage == Entry::DataBytes) {
        readGroups(ini, "DataSize", "Data_", [&] {
            entry.listData.append({ini.value("Digit").toUInt(), ini.value("Oper").toUInt(), ini.value("Val").toUInt()});
        });
    }
    return entry;
}

// --- JSON: every number but the count of rows is a string. ---

QString decimal(qint64 value)
{
    return QString::number(value);
}

QString hex(quint32 value)
{
    return QString::number(value, 16);
}

quint32 numberAt(const QJsonObject& object, const char* key, int base = 10)
{
    return object[key].toString().toUInt(nullptr, base);
}

QList<QJsonObject> numberedObjects(const QJsonObject& parent, const QString& prefix, double count)
{
    QList<QJsonObject> objects;
    for (int i = 0; i < count && parent[prefix + decimal(i)].isObject(); ++i)
        objects.append(parent[prefix + decimal(i)].toObject());
    return objects;
}

/// The conditions that are a single decimal value, in the order in which a group gets them.
constexpr std::pair<Entry::Kind, const char*> kPlainConditions[]{
    {Entry::Format, "Format"}, {Entry::Type, "Type"}, {Entry::Length, "Len"}};

QJsonObject actionToJson(int action, const std::vector<TaskData>& sendList)
{
    QJsonObject object{{"action", decimal(action)}};
    if (action != Entry::SendData && action != Entry::SendAndPause)
        return object;
    object["SendConfigSize"] = decimal(sendList.size());
    for (std::size_t k = 0; k < sendList.size(); ++k) {
        QJsonObject record;
        const QVariantMap fields = fieldsOf(sendList[k]);
        for (auto field = fields.begin(); field != fields.end(); ++field)
            record[field.key()] = field.key() == "id" ? hex(field->toUInt()) : field->toString();
        object["send_data" + decimal(k)] = record;
    }
    return object;
}

QJsonObject rowToJson(const TriggerRow& row)
{
    QJsonObject object{
        {"Enablejson", QJsonObject{{"Enable", decimal(row.enabled == true ? Qt::Checked : Qt::Unchecked)}}},
        {"Channel", row.channelText},
        {"actionAndConfig", QJsonObject()}};
    for (const Entry& entry : row.group) {
        if (entry.nFlage == Entry::Identifier) {
            object["ID"] = hex(entry.Value);
            if (entry.nOperation != Entry::Plain) {
                object["IDOperation"] = decimal(entry.nOperation);
                object["IDOperationValue"] = hex(entry.nOperationValue);
            }
        } else if (entry.nFlage == Entry::DataBytes) {
            object["DataSize"] = decimal(entry.listData.size());
            for (int j = 0; j < entry.listData.size(); ++j) {
                const DataCorre& test = entry.listData[j];
                object["Data" + decimal(j)] = QJsonObject{
                    {"Digit", decimal(test.Digit)}, {"Operation", decimal(test.Oper)}, {"Value", hex(test.Val)}};
            }
        } else if (entry.nFlage == Entry::Action) {
            object["actionAndConfig"] = actionToJson(entry.nAction, row.sendList);
        }
        for (const auto& [kind, key] : kPlainConditions) {
            if (entry.nFlage == kind)
                object[key] = decimal(entry.Value);
        }
    }
    return object;
}

void readJsonConditions(const QJsonObject& object, TriggerRow& row)
{
    if (const bool masked = object.contains("IDOperation"); masked || object.contains("ID")) {
        const Entry entry{.nFlage = Entry::Identifier,
                          .nOperation = masked ? qint32(numberAt(object, "IDOperation")) : Entry::Plain,
                          .Value = numberAt(object, "ID", 16),
                          .nOperationValue = masked ? numberAt(object, "IDOperationValue", 16) : 0};
        row.group.append(entry);
        row.conditionText +=
            TriggerTexts::identifier(entry.nOperation, object["IDOperationValue"].toString(), object["ID"].toString());
    }
    for (const auto& [kind, key] : kPlainConditions) {
        if (!object.contains(key))
            continue;
        const quint32 value = numberAt(object, key);
        row.group.append({.nFlage = kind, .Value = value});
        row.conditionText += kind == Entry::Format ? TriggerTexts::format(value)
                             : kind == Entry::Type ? TriggerTexts::type(value)
                                                   : TriggerTexts::length(object[key].toString());
    }
    if (object.contains("DataSize")) {
        Entry entry{.nFlage = Entry::DataBytes};
        for (const QJsonObject& test : numberedObjects(object, "Data", numberAt(object, "DataSize")))
            entry.listData.append({numberAt(test, "Digit"), numberAt(test, "Operation"), numberAt(test, "Value", 16)});
        row.group.append(entry);
        row.conditionText += TriggerTexts::loadedByteTests(entry.listData);
    }
}

TriggerRow rowFromJson(const QJsonObject& object)
{
    TriggerRow row;
    if (object.contains("Enablejson"))
        row.enabled = numberAt(object["Enablejson"].toObject(), "Enable") == Qt::Checked;
    const QJsonValue channel = object["Channel"];
    row.channelText = channel.isDouble() ? decimal(channel.toInt()) : channel.toString();
    readJsonConditions(object, row);

    // A row without an action is saved with an empty object here, and must not come back as one that pauses.
    if (const QJsonObject action = object["actionAndConfig"].toObject(); !action.isEmpty()) {
        row.group.append({.nFlage = Entry::Action, .nAction = qint32(numberAt(action, "action"))});
        row.actionText = TriggerTexts::action(row.group.last().nAction);
        for (const QJsonObject& record : numberedObjects(action, "send_data", numberAt(action, "SendConfigSize")))
            row.sendList.push_back(taskOf([&](const char* key) { return record[key].toString(); }, 16));
    }
    return row;
}

} // namespace

namespace triggerfiles {

void writeIni(const QString& path, const QList<TriggerRow>& rows)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.clear();
    ini.beginWriteArray("Triggers", rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const TriggerRow& row = rows[i];
        ini.setArrayIndex(i);
        ini.setValue("Enabled", row.enabled == true);
        ini.setValue("ConditionText", row.conditionText);
        ini.setValue("ActionText", row.actionText);
        ini.setValue("ActionTypeText", row.channelText);
        writeGroups(ini, "ConditionCount", "Cond_", row.group, [&](const Entry& entry) { writeIniEntry(ini, entry); });
        writeGroups(ini, "SendSize", "Send_", row.sendList, [&](const TaskData& task) {
            const QVariantMap fields = fieldsOf(task);
            for (auto field = fields.begin(); field != fields.end(); ++field)
                ini.setValue(field.key(), *field);
        });
    }
    ini.endArray();
}

QList<TriggerRow> readIni(const QString& path)
{
    QSettings ini(path, QSettings::IniFormat);
    QList<TriggerRow> rows;
    const int count = ini.beginReadArray("Triggers");
    for (int i = 0; i < count; ++i) {
        ini.setArrayIndex(i);
        if (ini.childKeys().isEmpty())
            break;
        TriggerRow row{.enabled = ini.value("Enabled").toBool(),
                       .conditionText = ini.value("ConditionText").toString(),
                       .actionText = ini.value("ActionText").toString(),
                       .channelText = ini.value("ActionTypeText").toString()};
        readGroups(ini, "ConditionCount", "Cond_", [&] { row.group.append(readIniEntry(ini)); });
        readGroups(ini, "SendSize", "Send_", [&] {
            row.sendList.push_back(taskOf([&](const char* key) { return ini.value(key).toString(); }, 10));
        });
        rows.append(row);
    }
    ini.endArray();
    return rows;
}

QByteArray toJson(const QList<TriggerRow>& rows)
{
    QJsonObject root{{"ConditiosSize", rows.size()}};
    for (int r = 0; r < rows.size(); ++r)
        root["Condition" + decimal(r)] = rowToJson(rows[r]);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<QList<TriggerRow>> fromJson(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(text::decode(json).toUtf8()).object();
    if (!root["ConditiosSize"].isDouble())
        return std::nullopt;
    QList<TriggerRow> rows;
    for (const QJsonObject& row : numberedObjects(root, "Condition", root["ConditiosSize"].toDouble()))
        rows.append(rowFromJson(row));
    return rows;
}

} // namespace triggerfiles
