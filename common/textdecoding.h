#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace text {

/// Text from a file: UTF-8 if it is valid as such (a byte-order mark is dropped), otherwise as decodeCodePage().
QString decode(const QByteArray& bytes);

bool isUtf8(std::string_view bytes);
QString decodeGbk(std::string_view bytes);
/// What Windows would have written: GBK with the Chinese interface, else Windows-1252.
QString decodeCodePage(std::string_view bytes);

} // namespace text
