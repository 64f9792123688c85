#pragma once

#include <utility>

/// The ends of a chart axis with `ticks` evenly spaced ticks, labelled with as many decimals as their spacing needs.
/// Zooming and dragging leave a tick a hair below zero, which would read "-0.0", as would any tick that rounds to zero
/// from below: the ends are moved so that such a tick lies on zero, by less than the labels can show.
std::pair<double, double> withoutNegativeZeroTick(double minimum, double maximum, int ticks);
