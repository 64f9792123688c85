#pragma once

#include <string_view>

namespace DBC {

/// The double nearest to a well-formed real number: infinity when it is too large, 0 when it is too small.
double toReal(std::string_view number);

} // namespace DBC
