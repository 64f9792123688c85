#pragma once

#include <QString>

class QMimeData;

/// A signal travels from the signal tree to a tile as its name.
namespace signaldrag {

/// The caller owns the result.
QMimeData* mimeData(const QString& signalName);
bool isCarriedBy(const QMimeData& data);
QString signalName(const QMimeData& data);

} // namespace signaldrag
