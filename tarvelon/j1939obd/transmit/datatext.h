// The hexadecimal data texts of the composer and of the send list.
#pragma once

#include <QByteArray>
#include <QString>

class QLineEdit;

namespace datatext {

/// "AB CD E" for "abcde".
QString paired(const QString& text);

/// AB CD 0E for "AB CD E".
QByteArray bytes(const QString& text);

/// Lets the user change the line's bytes in the byte editor.
void editBytes(QLineEdit& line, int length, const QString& idText);

} // namespace datatext
