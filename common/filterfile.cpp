#include "common/filterfile.h"

#include "common/files.h"
#include "common/hextext.h"
#include "platform/os/program.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace filterfile {

QString channelPath(int channel)
{
    return os::programFile(QString("FilterDatas%1.json").arg(channel));
}

std::optional<FilterRows> parse(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return std::nullopt;
    FilterRows rows;
    const QJsonArray list = document["FilterDatas"].toArray();
    for (const QJsonValue& row : list)
        rows.append(
            {row["FrameType"].toInt(), row["FilterType"].toInt(), row["ID1"].toString(), row["ID2"].toString()});
    return rows;
}

bool save(const QString& path, const FilterRows& rows)
{
    QJsonArray list;
    for (const FilterRow& row : rows) {
        list.append(QJsonObject{
            {"FrameType", row.frameType}, {"FilterType", row.filterType}, {"ID1", row.id1}, {"ID2", row.id2}});
    }
    return files::save(path, QJsonDocument(QJsonObject{{"FilterDatas", list}}).toJson()).ok;
}

quint32 identifier(const QString& text)
{
    return text::parseHex(text).value_or(0);
}

} // namespace filterfile
