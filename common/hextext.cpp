#include "common/hextext.h"

#include <QStringList>

#include <cctype>
#include <charconv>

namespace text {
namespace {

QByteArray hexDigits(const QString& text)
{
    QByteArray digits;
    for (const QChar character : text) {
        if (character.unicode() < 0x80 && std::isxdigit(character.unicode()))
            digits += character.toLatin1();
    }
    return digits;
}

} // namespace

QString hex(quint64 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, '0');
}

QString hexBytes(std::span<const std::uint8_t> bytes)
{
    return hexBytes(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
}

QString hexBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

std::optional<quint32> parseHex(const QString& text)
{
    QByteArray digits = text.trimmed().toLatin1();
    if (digits.startsWith("0x") || digits.startsWith("0X"))
        digits.remove(0, 2);
    quint32 value = 0;
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), value, 16);
    if (error != std::errc() || end != digits.cend())
        return std::nullopt;
    return value;
}

QByteArray parseHexBytes(const QString& text, OddDigits odd)
{
    if (odd == OddDigits::PadEachGroup) {
        QByteArray bytes;
        for (const QString& group : text.simplified().split(' '))
            bytes += parseHexBytes(group);
        return bytes;
    }
    QByteArray digits = hexDigits(text);
    if (digits.size() % 2 != 0)
        digits.insert(odd == OddDigits::PairFromLeft ? digits.size() - 1 : 0, '0');
    return QByteArray::fromHex(digits);
}

} // namespace text
