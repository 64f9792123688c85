#pragma once

#include "dbc/dbc.h"
#include "dbc/encoding.h"

#include <string_view>

namespace DBC {

/// Merges the statements of `file` into `network`, in file order. Gives the offset of the first thing that is no
/// statement, which is the size of the file when all of it was understood.
size_t applyStatements(std::string_view file, Encoding encoding, Network& network);

} // namespace DBC
