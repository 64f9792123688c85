#pragma once

#include <QColor>

namespace fanwick {

/// Under the skin picture, and in its place when there is none.
inline const QColor kSkinBase(0x22, 0x2C, 0x3F);

/// Reads "AARRGGBB" or "RRGGBB", after an optional "#" or "0x". Any other text gives an invalid colour, which the
/// title bar's setters ignore.
QColor argbToColor(const QString& text);

} // namespace fanwick
