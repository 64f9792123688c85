#include "bench/kit/benchkit.h"
#include "widgets/cthermometer.h"
#include "widgets/digitaldashboardwidget.h"

#include <QImage>

#include <algorithm>

namespace {

/// The median time of one paint, over values from 0 to 100.
template <typename Gauge>
double paintMilliseconds(Gauge& gauge)
{
    constexpr int kPaints = 500;
    QImage image(gauge.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < kPaints; ++i) {
        gauge.setValue(100.0 * i / kPaints);
        const bench::Stopwatch watch;
        gauge.render(&image);
        times.push_back(watch.seconds() * 1000);
    }
    std::ranges::sort(times);
    return times[kPaints / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);

    DigitalDashboardWidget dial;
    dial.resize(200, 200);
    dial.setTitle("km/h");
    const double withArc = paintMilliseconds(dial);
    dial.setBandColors({Qt::green, Qt::yellow, Qt::red});
    bench::report("widgets.dial.paint", std::max(withArc, paintMilliseconds(dial)), "ms", bench::atMost(2));

    Cthermometer thermometer(nullptr, kTileThermometer);
    thermometer.resize(100, 270);
    bench::report("widgets.thermometer.paint", paintMilliseconds(thermometer), "ms");
}
