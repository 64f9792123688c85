#include "grelmar/tiles/signaldrag.h"

#include <QDataStream>
#include <QMimeData>

namespace signaldrag {
namespace {
constexpr char kMimeType[] = "Data/name";
}

QMimeData* mimeData(const QString& signalName)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << signalName;
    auto* data = new QMimeData;
    data->setData(kMimeType, bytes);
    return data;
}

bool isCarriedBy(const QMimeData& data)
{
    return data.hasFormat(kMimeType);
}

QString signalName(const QMimeData& data)
{
    QString name;
    QDataStream stream(data.data(kMimeType));
    stream >> name;
    return name;
}

} // namespace signaldrag
