#pragma once

#include <QString>

/// The numbers behind a dial's picture. Any two bounds are safe, equal and infinite ones too.
struct DialScale {
    double minimum = 0;
    double maximum = 120;

    /// False for a value that is not a number.
    bool contains(double value) const { return minimum <= value && value <= maximum; }
    /// The value's place on the scale, from 0 to 1; 0 on a scale without length.
    double fraction(double value) const;
    /// The value at the end of division `index` of `divisions` equal ones.
    double valueAt(int index, int divisions) const;
    /// The size unit of the labels in pixels: larger on a large dial, smaller for a wide range.
    int labelUnit(int radius) const;
};

/// Six significant digits, or all of them where that would need an exponent, cut (never rounded) to `decimals`.
QString dialNumberText(double value, int decimals);

/// How much a measure grows with the dial: by 1 for each `medium` pixels of radius beyond that of a small dial, and for
/// each `large` pixels on a very large one.
int dialGrowth(int radius, int medium, int large);

/// Up to this radius the labels and the needle keep their smallest size.
constexpr int kSmallDialRadius = 120;
