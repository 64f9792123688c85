#include "tarvelon/j1939obd/transmit/sendlistfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sendlistfile {

namespace {

struct TextKey {
    const char* name;
    J1939SendRow::Column column;
};

struct NumberKey {
    const char* name;
    J1939SendRow::Column column;
    int fallback;
};

constexpr TextKey kTextKeys[] = {
    {"type", J1939SendRow::SendMode},    {"mesdis", J1939SendRow::Description},      {"mesil", J1939SendRow::IdArea},
    {"cantype", J1939SendRow::Protocol}, {"detail", J1939SendRow::FrameInformation}, {"data", J1939SendRow::Data},
};
constexpr NumberKey kNumberKeys[] = {{"limit", J1939SendRow::Count, 1}, {"interval", J1939SendRow::Interval, 100}};

} // namespace

QByteArray toJson(const std::vector<J1939SendRow>& rows)
{
    QJsonArray array;
    for (const J1939SendRow& row : rows) {
        QJsonObject object{{"checked", row.checkState == Qt::Checked}};
        for (const TextKey& key : kTextKeys)
            object.insert(key.name, row.texts[key.column]);
        for (const NumberKey& key : kNumberKeys)
            object.insert(key.name, row.texts[key.column].toInt());
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<J1939SendRow>> fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return std::nullopt;

    std::vector<J1939SendRow> rows;
    for (const QJsonValue element : document.array()) {
        if (!element.isObject())
            continue;
        J1939SendRow& row = rows.emplace_back();
        row.checkState = element["checked"].toBool(true) ? Qt::Checked : Qt::Unchecked;
        row.texts[J1939SendRow::SerialNumber] = QString::number(rows.size());
        for (const TextKey& key : kTextKeys)
            row.texts[key.column] = element[key.name].toString();
        for (const NumberKey& key : kNumberKeys)
            row.texts[key.column] = QString::number(element[key.name].toInt(key.fallback));
    }
    return rows;
}

} // namespace sendlistfile
