#include "tarvelon/j1939obd/transmit/sendlistfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sendlistfile {

namespace {

struct TextKey {
    const char* name;
    SendListRow::Column column;
};

struct NumberKey {
    const char* name;
    SendListRow::Column column;
    int fallback;
};

constexpr TextKey textKeys[] = {
    {"type", SendListRow::SendMode},    {"mesdis", SendListRow::Description},      {"mesil", SendListRow::IdArea},
    {"cantype", SendListRow::Protocol}, {"detail", SendListRow::FrameInformation}, {"data", SendListRow::Data},
};
constexpr NumberKey numberKeys[] = {{"limit", SendListRow::Count, 1}, {"interval", SendListRow::Interval, 100}};

} // namespace

QByteArray toJson(const std::vector<SendListRow>& rows)
{
    QJsonArray array;
    for (const SendListRow& row : rows) {
        QJsonObject object{{"checked", row.checkState == Qt::Checked}};
        for (const TextKey& key : textKeys)
            object.insert(key.name, row.texts[key.column]);
        for (const NumberKey& key : numberKeys)
            object.insert(key.name, row.texts[key.column].toInt());
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<SendListRow>> fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return std::nullopt;

    std::vector<SendListRow> rows;
    for (const QJsonValue element : document.array()) {
        if (!element.isObject())
            continue;
        SendListRow& row = rows.emplace_back();
        row.checkState = element["checked"].toBool(true) ? Qt::Checked : Qt::Unchecked;
        row.texts[SendListRow::SerialNumber] = QString::number(rows.size());
        for (const TextKey& key : textKeys)
            row.texts[key.column] = element[key.name].toString();
        for (const NumberKey& key : numberKeys)
            row.texts[key.column] = QString::number(element[key.name].toInt(key.fallback));
    }
    return rows;
}

} // namespace sendlistfile
