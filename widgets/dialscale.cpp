#include "widgets/dialscale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLargeDialRadius = 500;

/// The first of these that the range exceeds shrinks the labels. 5e4 is not among them.
constexpr double kWideRanges[] = {5e10, 5e9, 5e8, 5e7, 5e6, 5e5, 5e3, 5e2};

QString cutToDecimals(const QString& number, int decimals)
{
    const int point = number.indexOf(u'.');
    if (point < 0)
        return number;
    return number.left(decimals == 0 ? point : point + 1 + decimals);
}

QString withoutTrailingZeros(QString number)
{
    while (number.contains(u'.') && (number.endsWith(u'0') || number.endsWith(u'.')))
        number.chop(1);
    return number;
}

} // namespace

double DialScale::fraction(double value) const
{
    // Halved, because the distance between two finite bounds can overflow.
    const double place = (value / 2 - minimum / 2) / (maximum / 2 - minimum / 2);
    return std::isfinite(place) ? std::clamp(place, 0.0, 1.0) : 0.0;
}

double DialScale::valueAt(int index, int divisions) const
{
    const double value = minimum + index * (maximum - minimum) / divisions;
    return std::isfinite(value) ? value : std::lerp(minimum, maximum, static_cast<double>(index) / divisions);
}

int DialScale::labelUnit(int radius) const
{
    const int unit = radius <= kSmallDialRadius ? 10 : 13 + dialGrowth(radius, 30, 40);
    const double range = maximum - minimum;
    for (const double threshold : kWideRanges) {
        if (range > threshold)
            return std::max(1, static_cast<int>(unit / (0.1 * range / (10 * threshold) + 1.1)));
    }
    return unit;
}

QString dialNumberText(double value, int decimals)
{
    QString text = QString::number(value);
    if (text.contains(u'e'))
        text =
            withoutTrailingZeros(cutToDecimals(QString::number(value, 'f', QLocale::FloatingPointShortest), decimals));
    else
        text = cutToDecimals(text, decimals);
    return text == u"-0" ? QStringLiteral("0") : text;
}

int dialGrowth(int radius, int medium, int large)
{
    return std::max(0, radius - kSmallDialRadius) / (radius < kLargeDialRadius ? medium : large);
}
