// The road from the bus through the analyser to Grelda's tiles. Grelda's main window runs in this process, the
// analyser's in a second one.

#include "bench/chart/traffic.h"
#include "bench/kit/benchkit.h"
#include "common/feedpacket.h"
#include "grelmar/shell/grelmar.h"
#include "testing/chartkit/chartkit.h"
#include "testing/qtkit/qtkit.h"

#include <QLineEdit>
#include <QProcess>

#include <optional>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

/// The lag is the greatest age that the number on the tile reaches: a value is oldest just as it is replaced. The
/// lost frames are those whose number did not reach the plot tile's decoder once and in order.
void measureTraffic(const Grelmar& window, QProcess& analyser)
{
    std::optional<quint32> shownSentAt;
    quint32 worstMicroseconds = 0;
    QObject listener;
    QObject::connect(&testkit::child<QLineEdit>(window, "m_valueEdit"), &QLineEdit::textChanged, &listener,
                     [&](const QString& text) {
                         const auto replaced = std::exchange(shownSentAt, quint32(text.toDouble()));
                         const quint32 age = chartkit::microsecondsNow() - replaced.value_or(*shownSentAt);
                         worstMicroseconds = std::max(worstMicroseconds, age);
                     });
    const chartkit::FrameNumbers numbers(chartkit::plotTile(window));

    analyser.write("\n");
    bench::runEventLoop(std::chrono::seconds(kFrameCount / kFramesPerSecond) + 3s);
    if (!shownSentAt)
        throw std::runtime_error("no value reached the number tile");
    bench::report("chart.lost", double(numbers.lost(kFrameCount)), "frames", bench::atMost(0));
    bench::report("chart.disorder", double(numbers.disorder()), "frames", bench::atMost(0));
    bench::report("chart.lag", worstMicroseconds / 1000.0, "ms", bench::atMost(200));
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    QProcess analyser;
    analyser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    analyser.start(ANALYSER_PROGRAM, QStringList());

    const auto window = chartkit::openDashboard(QString::number(feed::kDefaultPort));
    bench::report("chart.idle", bench::percentOfOneCore(5s), "%", bench::atMost(3));
    bench::measure("chart.lost", [&] { measureTraffic(*window, analyser); });
    analyser.closeWriteChannel();
    analyser.waitForFinished();
    return bench::exitStatus();
}
