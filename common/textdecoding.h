#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace text {

/// Text from a file: UTF-8 if it is valid as such (a byte-order mark is dropped), otherwise what Windows would
/// have written: GBK with the Chinese interface, else Windows-1252.
QString decode(const QByteArray& bytes);

/// A DBC comment or value text: UTF-8 if it is valid as such, otherwise GBK.
QString decodeDbcText(std::string_view bytes);

} // namespace text
