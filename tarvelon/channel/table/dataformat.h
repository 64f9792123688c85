#pragma once

#include <QString>

#include <cstdint>
#include <span>

/// How data bytes are written; the order of the menus that offer it.
enum DataFormat { HexFormat, DecimalFormat, BinaryFormat, AsciiFormat };

/// "0A", "10", "00001010" or the Latin-1 character; empty for an unknown format.
QString byteText(std::uint8_t byte, int format);

/// Each byte followed by a blank.
QString dataText(std::span<const std::uint8_t> bytes, int format);
