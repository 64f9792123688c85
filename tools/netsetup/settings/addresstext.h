#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// The text forms of what an adapter stores. The parsers refuse whatever they cannot store as it is written.
namespace netsetup {

using ByteView = std::span<const std::uint8_t>;

/// 4 bytes as "192.168.1.10", 6 as "00:1A:2B:3C:4D:5E", 2 as "1F90"; any other number gives an empty text.
QString onCharToQString(ByteView bytes);
/// The same, but 2 bytes are a decimal port.
QString bytesToText(ByteView bytes);

/// A text field of a record, up to its first zero.
QByteArray terminated(std::span<const char> field);

quint32 fromBigEndian(ByteView bytes);
/// Nothing when the value needs more than `size` bytes.
std::optional<QByteArray> toBigEndian(qint64 value, std::size_t size);

std::optional<QByteArray> parseDecimal(const QString& text, std::size_t size);
std::optional<QByteArray> parseAddress(const QString& text);
std::optional<QByteArray> parseMac(const QString& text);

/// The number by which addresses are ordered in a range. A part that is no number counts 0.
quint32 IP2Long(const QString& ip);

} // namespace netsetup
