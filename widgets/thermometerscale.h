#pragma once

#include <QString>

/// What differs between the analyser's thermometer and the dashboard's.
struct ThermometerStyle {
    int intervals; ///< Between the lowest label and the highest.
    double lowestMaximum;
    double smallestStep;
    int captionPadding;    ///< Pixels that the caption's box has beyond one line.
    bool columnEndsInTube; ///< Otherwise a value beyond the scale rises above the tube.
};

inline constexpr ThermometerStyle kAnalyserThermometer{5, 100, 1, 10, true};
inline constexpr ThermometerStyle kTileThermometer{10, 50, 10, 30, false};

/// A thermometer's labels and the height of its column. Bounds and step are whole numbers, kept as doubles so that
/// any signal's range fits. A bound that is not a number is ignored.
class ThermometerScale
{
public:
    explicit ThermometerScale(const ThermometerStyle& style);

    /// Leaves the step as it is, so set the minimum first.
    void setMinimum(double minimum);
    /// Rounds up to a multiple of 10, at least to the style's lowest maximum, and works out the step.
    void setMaximum(double maximum);

    const ThermometerStyle& style() const { return m_style; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double step() const { return m_step; }

    /// Labels count from the bottom, 0 to the style's intervals.
    QString label(int index) const;
    /// Into how many parts the minor ticks divide an interval; 1 means no minor ticks.
    int minorIntervals() const;
    /// The distance between two labels on a tube of that height.
    double spacing(double tubeHeight) const;
    /// The height above the tube's bottom at which the labels place the value; never below 0.
    double level(double value, double tubeHeight) const;

private:
    void updateStep();

    ThermometerStyle m_style;
    double m_minimum = -30;
    double m_maximum = 70;
    double m_step = 1;
};
