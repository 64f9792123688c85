// The one way in which views, windows and tiles get a signal's value out of a frame.
#pragma once

#include "dbc/dbc.h"

#include <QString>

#include <optional>
#include <span>

struct SignalValue {
    /// The signal's bits, never sign-extended.
    uint64_t bits = 0;
    /// Sign-extended for a signed signal. For an unsigned signal of 64 bits only `bits` has the right sign.
    int64_t raw = 0;
    double physical = 0;
};

/// Gives nothing when the signal lies outside the payload, or when it is multiplexed and the switch lies outside the
/// payload or has another value. Without a switch a multiplexed signal is decoded like any other.
/// For a received frame use DbcMessage::decode(), which knows the switch and what counts as payload.
std::optional<SignalValue> decodeSignal(const DBC::Signal& signal, const DBC::Signal* multiplexSwitch,
                                        std::span<const uint8_t> payload);

/// The key under which `signal.valueDescriptions` would hold the value; nothing when it does not fit 32 bits.
std::optional<uint32_t> descriptionKey(const DBC::Signal& signal, const SignalValue& value);

/// The text that a signal of a DbcDatabase has for the value; empty when it has none.
QString valueDescription(const DBC::Signal& signal, const SignalValue& value);
