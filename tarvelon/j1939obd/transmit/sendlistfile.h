// The JSON form in which a send list is exported and imported.
#pragma once

#include "tarvelon/j1939obd/transmit/sendlistrow.h"

#include <vector>

namespace sendlistfile {

QByteArray toJson(const std::vector<SendListRow>& rows);

/// Nothing unless the text is a JSON array. Elements that are no objects are skipped.
std::optional<std::vector<SendListRow>> fromJson(const QByteArray& json);

} // namespace sendlistfile
