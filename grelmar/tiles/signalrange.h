#pragma once

namespace DBC {
struct Signal;
}

/// The physical limits of a signal.
struct SignalRange {
    double minimum = 0;
    double maximum = 0;

    /// Limits that are not finite count as 0 to 0.
    static SignalRange of(const DBC::Signal& signal);

    SignalRange truncated() const;
    SignalRange united(SignalRange other) const;
    bool hasWidth() const { return maximum > minimum; }
    /// Compared in single precision, in which values arrive: a value at a limit is inside.
    bool contains(float value) const;

    bool operator==(const SignalRange&) const = default;
};

/// Truncates toward zero and stops at the ends of int; not-a-number gives the lower end.
int saturatedInt(double value);
