#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace text {

/// Upper-case digits without a prefix, padded with zeros to at least `digits`.
QString hex(quint64 value, int digits = 0);

/// "11 22 3A"
QString hexBytes(std::span<const std::uint8_t> bytes);
QString hexBytes(const QByteArray& bytes);

/// A 32-bit hexadecimal number with an optional "0x", between optional blanks.
std::optional<quint32> parseHex(const QString& text);

/// How a data text with an odd number of digits is read, shown for "11 22 3".
enum class OddDigits {
    PairFromEnd,  ///< 01 12 23
    PairFromLeft, ///< 11 22 03: a lone last digit is a byte of its own
    PadEachGroup, ///< 11 22 03: each blank-separated group is read alone, with a leading 0 when it is odd
};

/// The bytes of a data text. Characters other than hexadecimal digits are skipped.
QByteArray parseHexBytes(const QString& text, OddDigits odd = OddDigits::PairFromEnd);

} // namespace text
