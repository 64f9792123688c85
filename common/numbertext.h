#pragma once

#include <QString>

namespace text {

/// Fixed notation rounded to at most `decimals` places, without trailing zeros: "12.5", "3", never "-0".
QString number(double value, int decimals = 6);

} // namespace text
