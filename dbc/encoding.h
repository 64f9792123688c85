#pragma once

#include <string>
#include <string_view>

namespace DBC {

/// A file that is not valid UTF-8 is taken to be GBK.
enum class Encoding { Utf8, Gbk };

Encoding encodingOf(std::string_view file);

/// Drops a last character that is cut short and replaces bytes that mean nothing.
std::string toUtf8(std::string_view bytes, Encoding encoding);

} // namespace DBC
