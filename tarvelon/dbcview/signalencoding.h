// From what the user enters to the bits of a payload. Each bitsOf function gives nothing for a value that the signal
// cannot hold.
#pragma once

#include "dbc/dbc.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

/// What a physical entry is held to: the signal's bits, and maybe its range, where [0|0] sets no limit.
enum class Bounds { Bits, BitsAndRange };

/// Rounds half away from zero; a text that is no number counts as 0. For a signal whose factor is 1 and offset 0 the
/// typed number, in whatever form it is written, is compared with the range exactly where it has more digits than its
/// double holds, and its exact rounding with the bits, also where a double cannot tell it from its neighbours; that
/// rounding is what the bits hold.
std::optional<uint64_t> bitsOfPhysical(const DBC::Signal& signal, const QString& text, Bounds bounds);
/// The hexadecimal text is the bits themselves; a text that is no number counts as 0.
std::optional<uint64_t> bitsOfRawText(const DBC::Signal& signal, const QString& text);
std::optional<uint64_t> bitsOfRaw(const DBC::Signal& signal, int64_t raw);

/// The raw value for which a key of the signal's value descriptions stands.
int64_t rawOfDescriptionKey(const DBC::Signal& signal, uint32_t key);

/// The range [0|0] sets no limit; the bits are compared with its raw bounds exactly.
bool areBitsInRange(const DBC::Signal& signal, uint64_t bits);

/// Leaves all other bits as they are. False when the signal reaches beyond the payload.
[[nodiscard]] bool encodeSignal(const DBC::Signal& signal, uint64_t bits, QByteArray& payload);
