#include "widgets/thermometerscale.h"

#include <algorithm>
#include <cmath>

namespace {

/// Far enough inside a double's range that sums and differences of bounds stay finite.
constexpr double kLargestBound = 1e300;
constexpr int kExactDigits = 15;

double wholeBound(double bound)
{
    return std::trunc(std::clamp(bound, -kLargestBound, kLargestBound));
}

} // namespace

ThermometerScale::ThermometerScale(const ThermometerStyle& style) : m_style(style)
{
    updateStep();
}

void ThermometerScale::setMinimum(double minimum)
{
    if (!std::isnan(minimum))
        m_minimum = wholeBound(minimum);
}

void ThermometerScale::setMaximum(double maximum)
{
    if (std::isnan(maximum))
        return;
    m_maximum = std::max(m_style.lowestMaximum, std::ceil(wholeBound(maximum) / 10) * 10);
    updateStep();
}

QString ThermometerScale::label(int index) const
{
    return QString::number(m_minimum + index * m_step, 'g', kExactDigits);
}

int ThermometerScale::minorIntervals() const
{
    // A huge step divides inexactly, hence the lower limit.
    return m_step < 10 ? 1 : std::max(10, static_cast<int>(m_step / std::trunc(m_step / 10)));
}

double ThermometerScale::spacing(double tubeHeight) const
{
    return tubeHeight / (m_style.intervals + 1);
}

double ThermometerScale::level(double value, double tubeHeight) const
{
    const double height = spacing(tubeHeight) * (0.5 + (value - m_minimum) / m_step);
    if (std::isnan(height))
        return 0;
    return std::max(0.0, m_style.columnEndsInTube ? std::min(height, tubeHeight) : std::trunc(height));
}

void ThermometerScale::updateStep()
{
    m_step = std::max(m_style.smallestStep, std::trunc((m_maximum - m_minimum) / m_style.intervals));
}
