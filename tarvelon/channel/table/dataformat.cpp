#include "tarvelon/channel/table/dataformat.h"

#include "common/hextext.h"

QString byteText(std::uint8_t byte, int format)
{
    switch (format) {
    case HexFormat:
        return text::hex(byte, 2);
    case DecimalFormat:
        return QString::number(byte);
    case BinaryFormat:
        return QString::number(byte, 2).rightJustified(8, '0');
    case AsciiFormat:
        return QChar(byte);
    default:
        return {};
    }
}

QString dataText(std::span<const std::uint8_t> bytes, int format)
{
    QString line;
    for (const std::uint8_t byte : bytes)
        line.append(byteText(byte, format)).append(' ');
    return line;
}
