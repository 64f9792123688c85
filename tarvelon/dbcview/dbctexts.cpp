#include "tarvelon/dbcview/dbctexts.h"

#include "common/hextext.h"

#include <cmath>

QString identifierText(uint32_t id)
{
    return QStringLiteral("0x") + text::hex(id, 8);
}

QString payloadText(const QByteArray& payload)
{
    return payload.isEmpty() ? QString() : text::hexBytes(payload) + ' ';
}

QString rawBitsText(uint64_t bits)
{
    return QStringLiteral("0x") + QString::number(bits, 16);
}

QString formatPhysicalValue(double value)
{
    const double whole = std::round(value);
    if (std::abs(value - whole) < 1e-10 && std::abs(whole) < 0x1p63)
        return QString::number(static_cast<qint64>(whole));
    return QString::number(value, 'g', 15);
}

uint32_t motorolaLsbPosition(uint32_t startBit, uint32_t bitSize)
{
    // Counted from the top bit of each byte, the signal's bits are consecutive.
    constexpr uint32_t kMirrorInByte = 7;
    return ((startBit ^ kMirrorInByte) + bitSize - 1) ^ kMirrorInByte;
}

QString startPositionText(const DBC::Signal& signal)
{
    const bool motorola = signal.byteOrder == DBC::ByteOrder::Motorola;
    return QString::number(motorola ? motorolaLsbPosition(signal.startBit, signal.bitSize) : signal.startBit);
}
