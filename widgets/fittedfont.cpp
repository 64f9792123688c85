#include "widgets/fittedfont.h"

#include <QFontInfo>
#include <QFontMetricsF>

QFont fittedFont(const QFont& font, const QString& text, double width)
{
    constexpr int kSmallestPixelSize = 6;
    QFont fitted = font;
    int pixelSize = QFontInfo(font).pixelSize();
    while (pixelSize > kSmallestPixelSize && QFontMetricsF(fitted).horizontalAdvance(text) > width)
        fitted.setPixelSize(--pixelSize);
    return fitted;
}
