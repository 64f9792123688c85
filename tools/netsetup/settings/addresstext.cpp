#include "tools/netsetup/settings/addresstext.h"

#include "common/hextext.h"

#include <QStringList>

#include <algorithm>

namespace netsetup {
namespace {

constexpr int kPortSize = 2;
constexpr int kAddressSize = 4;
constexpr int kMacSize = 6;

std::optional<QByteArray> parseParts(const QString& text, QChar separator, int count, int base)
{
    const QStringList parts = text.split(separator);
    if (parts.size() != count)
        return std::nullopt;
    QByteArray bytes;
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, base);
        if (!ok || value > UINT8_MAX)
            return std::nullopt;
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

} // namespace

QString onCharToQString(ByteView bytes)
{
    switch (bytes.size()) {
    case kPortSize:
        return text::hexBytes(bytes).remove(' ');
    case kAddressSize:
        return QString("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
    case kMacSize:
        return text::hexBytes(bytes).replace(' ', ':');
    default:
        return {};
    }
}

QString bytesToText(ByteView bytes)
{
    return bytes.size() == kPortSize ? QString::number(fromBigEndian(bytes)) : onCharToQString(bytes);
}

QByteArray terminated(std::span<const char> field)
{
    return {field.data(), static_cast<int>(std::ranges::find(field, '\0') - field.begin())};
}

quint32 fromBigEndian(ByteView bytes)
{
    quint32 value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

std::optional<QByteArray> toBigEndian(qint64 value, std::size_t size)
{
    if (value < 0 || value >> 8 * size != 0)
        return std::nullopt;
    QByteArray bytes;
    for (std::size_t i = 0; i < size; ++i)
        bytes.prepend(static_cast<char>(value >> 8 * i));
    return bytes;
}

std::optional<QByteArray> parseDecimal(const QString& text, std::size_t size)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? toBigEndian(value, size) : std::nullopt;
}

std::optional<QByteArray> parseAddress(const QString& text)
{
    return parseParts(text, '.', kAddressSize, 10);
}

std::optional<QByteArray> parseMac(const QString& text)
{
    return parseParts(text, ':', kMacSize, 16);
}

quint32 IP2Long(const QString& ip)
{
    const QStringList parts = ip.split('.');
    quint32 number = 0;
    for (int k = 0; k < kAddressSize; ++k)
        number |= parts.value(k).toUInt() << (24 - 8 * k);
    return number;
}

} // namespace netsetup
