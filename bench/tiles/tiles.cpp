// The GUI delay of a plot tile and of a chart tile that are fed in real time, in their default modes.
// "tiles plot|chart LAYOUT DISPLAY" measures one tile in other modes, numbered as in a project file.
#include "bench/kit/benchkit.h"
#include "common/dbcdatabase.h"
#include "grelmar/tiles/chart/datagraph.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/plot/plotarea.h"
#include "grelmar/tiles/tilehost.h"

#include <cmath>
#include <random>

using namespace std::chrono_literals;

namespace {

constexpr quint32 kMessageId = 0x100;
constexpr int kSignalCount = 8;
constexpr auto kDuration = 30s;
constexpr auto kSettling = 1s;
constexpr QSize kTileSize(1000, 600);

QString signalName(int index)
{
    return QString("Signal%1").arg(index);
}

class Host : public TileHost
{
public:
    Host()
    {
        DBC::Network network;
        DBC::Message& message =
            network.messages[kMessageId] = {.id = kMessageId, .name = "Bench", .size = kSignalCount};
        for (int i = 0; i < kSignalCount; ++i) {
            DBC::Signal& signal = message.signals[signalName(i).toStdString()];
            signal.name = signalName(i).toStdString();
            signal.startBit = 8 * i;
            signal.bitSize = 8;
            signal.byteOrder = DBC::ByteOrder::Intel;
            signal.valueType = DBC::ValueType::Unsigned;
            signal.factor = 1;
            signal.maximum = 255;
        }
        m_database = std::make_shared<DbcDatabase>(network);
    }

    bool bindingAccepted() const override { return true; }
    bool isReceiving(const QWidget*) const override { return true; }
    DbcDatabasePtr database() const override { return m_database; }
    std::optional<quint32> boundMessage(const QWidget*) const override { return std::nullopt; }

private:
    DbcDatabasePtr m_database;
};

struct Result {
    double delay = 0;
    qint64 frames = 0;
};

// Noisy sine waves: noise costs far more to draw than a clean line.
Result feed(CurveTile& tile, int framesPerSecond)
{
    std::mt19937 noise;
    qint64 sent = 0;
    const bench::Stopwatch clock;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (; sent < clock.seconds() * framesPerSecond; ++sent) {
            const double seconds = static_cast<double>(sent) / framesPerSecond;
            CANFD_Frame frame{.id = kMessageId, .length = kSignalCount};
            frame.timeStamp = std::llround((1 + seconds) * CurveValue::kMicrosecondsPerSecond);
            for (int i = 0; i < kSignalCount; ++i)
                frame.data[i] = static_cast<uint8_t>(110 + 100 * std::sin(2 * seconds + i) + noise() % 30);
            tile.enqueueFrame(frame);
        }
    });
    timer.start(2ms);

    bench::GuiDelayProbe probe;
    bench::runEventLoop(kDuration);
    timer.stop();
    const double delay = probe.percentile(0.99);
    bench::runEventLoop(kSettling);
    return {delay, sent};
}

Roughdata element(int layout, int display)
{
    return {{kTileSize.width(), kTileSize.height()}, {}, 0, {}, 0, layout, display};
}

void measurePlot(const Roughdata& settings)
{
    const Host host;
    QWidget page;
    auto* tile = new DataGraphS(host, &page);
    tile->setProperty(&settings);
    for (int i = 0; i < kSignalCount; ++i)
        tile->restoreSignals(signalName(i), kMessageId);
    page.show();

    const Result result = feed(*tile, 1000);
    bench::report("tiles.plot.p99", result.delay, "ms", bench::atMost(100));
    bench::report("tiles.plot.lost", result.frames * kSignalCount - tile->findChild<PlotArea*>()->pointCount(),
                  "values");
}

void measureChart(const Roughdata& settings)
{
    const Host host;
    QWidget page;
    auto* tile = new DataGraph(host, &page);
    tile->restoreSettings(&settings);
    for (int i = 0; i < DataGraph::kMaxCurves; ++i)
        tile->setProperty(signalName(i), kMessageId);
    page.show();

    // A chart forgets its oldest values, so they are counted on their way in.
    qint64 drawn = 0;
    QObject::connect(tile->findChild<CurveDecoder*>(), &CurveDecoder::valuesDecoded,
                     [&](const std::vector<CurveValue>& values) { drawn += std::ssize(values); });
    const Result result = feed(*tile, 100);
    bench::report("tiles.chart.p99", result.delay, "ms", bench::atMost(100));
    bench::report("tiles.chart.lost", result.frames * DataGraph::kMaxCurves - drawn, "values");
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    if (argc == 4) {
        const auto measure = argv[1] == std::string("plot") ? measurePlot : measureChart;
        bench::measure(argv[1], [&] { measure(element(std::atoi(argv[2]), std::atoi(argv[3]))); });
        return bench::exitStatus();
    }
    bench::measure("tiles.plot.p99", [] { measurePlot(element(0, 0)); });
    bench::measure("tiles.chart.p99", [] { measureChart(element(0, 1)); });
    return bench::exitStatus();
}
