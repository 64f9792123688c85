// The JSON form in which a send list is exported and imported.
#pragma once

#include "tarvelon/j1939obd/transmit/j1939sendrow.h"

#include <vector>

namespace sendlistfile {

QByteArray toJson(const std::vector<J1939SendRow>& rows);

/// Nothing unless the text is a JSON array. Elements that are no objects are skipped.
std::optional<std::vector<J1939SendRow>> fromJson(const QByteArray& json);

} // namespace sendlistfile
