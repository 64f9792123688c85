#include "common/axisticks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostNudges = 64;

} // namespace

std::pair<double, double> withoutNegativeZeroTick(double minimum, double maximum, int ticks)
{
    if (ticks < 2 || !(minimum < maximum) || !std::isfinite(maximum - minimum))
        return {minimum, maximum};
    // Placed and rounded as the charts place and label them.
    const auto tick = [&](int i) { return minimum + (i * (maximum - minimum) / (ticks - 1)); };
    const int decimals = std::max(int(-std::floor(std::log10((maximum - minimum) / (ticks - 1)))), 0) + 1;
    const double roundsToZero = 0.5 * std::pow(10.0, -decimals);
    for (int i = 0; i < ticks; ++i) {
        const double value = tick(i);
        if (value >= 0 || value <= -roundsToZero)
            continue;
        minimum -= value;
        maximum -= value;
        for (int nudge = 0; nudge < kMostNudges && tick(i) < 0; ++nudge)
            maximum = std::nextafter(maximum, maximum + 1);
        break; // the ticks lie further apart than that
    }
    return {minimum, maximum};
}
