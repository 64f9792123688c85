#pragma once

#include "dbc/encoding.h"

#include <string_view>

namespace DBC {

/// Tells the user the line, column and text at `offset`, where reading `file` stopped.
void reportSyntaxError(std::string_view file, size_t offset, Encoding encoding);

void reportException(std::string_view message);

} // namespace DBC
