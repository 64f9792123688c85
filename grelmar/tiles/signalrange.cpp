#include "grelmar/tiles/signalrange.h"

#include "dbc/dbc.h"

#include <algorithm>
#include <cmath>
#include <limits>

SignalRange SignalRange::of(const DBC::Signal& signal)
{
    if (!std::isfinite(signal.maximum - signal.minimum))
        return {};
    return {signal.minimum, signal.maximum};
}

SignalRange SignalRange::truncated() const
{
    return {std::trunc(minimum), std::trunc(maximum)};
}

SignalRange SignalRange::united(SignalRange other) const
{
    return {std::min(minimum, other.minimum), std::max(maximum, other.maximum)};
}

bool SignalRange::contains(float value) const
{
    return value >= static_cast<float>(minimum) && value <= static_cast<float>(maximum);
}

int saturatedInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::fmin(std::fmax(value, Limits::min()), Limits::max()));
}
