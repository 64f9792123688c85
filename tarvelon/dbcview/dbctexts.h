// How the DBC windows write identifiers, payloads and signal properties.
#pragma once

#include "dbc/dbc.h"

#include <QByteArray>
#include <QString>

/// "0x0000012A"
QString identifierText(uint32_t id);

/// Every byte followed by a blank: "01 A2 FF ".
QString payloadText(const QByteArray& payload);

/// "0x1f"
QString rawBitsText(uint64_t bits);

/// A whole number when the value lies within 1e-10 of one, else 15 significant digits.
QString formatPhysicalValue(double value);

/// Where the least significant bit of a Motorola signal lies, bit k of byte b being 8 * b + k.
uint32_t motorolaLsbPosition(uint32_t startBit, uint32_t bitSize);

/// The position of the signal's least significant bit.
QString startPositionText(const DBC::Signal& signal);
