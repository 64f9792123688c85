#pragma once

#include "tarvelon/charging/protocol/messages.h"

#include <QByteArray>

#include <optional>
#include <variant>

namespace charging {

using Message =
    std::variant<ChmInfo, BhmInfo, CrmInfo, BrmInfo, BcpInfo, CtsTime, CmlInfo, BroInfo, CroInfo, BclInfo, BcsInfo,
                 CcsInfo, BsmInfo, BmvInfo, BmtInfo, BstInfo, CstInfo, BsdInfo, CsdInfo, BemInfo, CemInfo>;

/// Nothing for an unknown PGN, or for a message shorter than its fields: zeros in their place would read as -400 A.
std::optional<Message> decode(int pgn, const QByteArray& bytes);

} // namespace charging
