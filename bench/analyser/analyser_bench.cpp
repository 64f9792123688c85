// The whole analyser under load: eight channels of a simulated USB adapter, with all eight tables on screen. The
// adapter runs in this process too, so that its memory counts with the analyser's.

#include "bench/analyser/choicegap.h"
#include "bench/analyser/dialoggrowth.h"
#include "bench/analyser/pipelost.h"
#include "bench/analyser/stopgap.h"
#include "bench/analyser/termination.h"
#include "bench/analyser/waitgrowth.h"
#include "bench/analyser/waitsgrowth.h"
#include "bench/kit/benchkit.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/channel/table/columns.h"
#include "tarvelon/logs/logreader.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/analyserkit/opendevice.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QAction>
#include <QFile>
#include <QSplitter>

namespace {

using namespace std::chrono_literals;
using testkit::child;

constexpr int kChannelCount = 8;
constexpr int kIdentifierCount = 2048;
constexpr double kRecordedRate = 20'000; // a channel
constexpr auto kTimeInEachMode = 15s;
constexpr auto kWarmUp = 5s; // until the display buffers are full

sim::Frame mixedFrame(std::uint64_t n)
{
    static const sim::Frame classic = sim::Frame::classic(0, sim::Bytes(8, 0x55));
    static const sim::Frame fd = sim::Frame::fdBrs(0, sim::Bytes(64, 0xAA));
    sim::Frame frame = n % 2 ? fd : classic;
    frame.id = n % kIdentifierCount;
    frame.data[0] = static_cast<std::uint8_t>(n / kIdentifierCount);
    return frame;
}

/// The same stream of frames on every channel.
class Load
{
public:
    Load(sim::Adapter& adapter, double ratePerChannel)
    {
        for (int channel = 0; channel < kChannelCount; ++channel)
            m_streams.push_back(adapter.stream(channel, {.perSecond = ratePerChannel}, mixedFrame));
    }

    /// Gives the number of frames sent.
    std::uint64_t stop()
    {
        std::uint64_t sent = 0;
        for (sim::Stream& stream : m_streams) {
            stream.stop();
            sent += stream.sent();
        }
        return sent;
    }

private:
    std::vector<sim::Stream> m_streams;
};

class RunningAnalyser
{
public:
    RunningAnalyser()
    {
        testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=3\n");
        m_window = std::make_unique<Tarvelon>();
        m_window->resize(1920, 1080);
        m_window->show();
        testkit::openDevice(*m_window);
        channels = m_window->findChildren<ChannelWidget*>();
        if (channels.size() != kChannelCount)
            throw std::runtime_error("the analyser did not open the adapter");
        child<MainMenus>(*m_window).action(Command::Independent)->trigger();
        // The most work for the painting: all the room goes to the tables, and their data column is in view.
        column::Choice shown = column::loadChoice();
        shown[column::Name] = shown[column::Format] = shown[column::Type] = false;
        column::saveChoice(shown);
        for (ChannelWidget* channel : channels) {
            child<QSplitter>(*channel, "m_pSplitter").setSizes({1, 0});
            channel->onSelectiveDis();
        }
    }

    std::uint64_t receivedFrames() const
    {
        std::uint64_t count = 0;
        for (const ChannelWidget* channel : channels)
            count += channel->frameCounts().second;
        return count;
    }

    void startRecording()
    {
        for (ChannelWidget* channel : channels) {
            const QString path = logPath(channel);
            m_dialogs.chooseFile(path);
            testkit::click(child<SwitchButton>(*channel, "realTimeSaveSwitch"));
            if (!testkit::waitFor([&] { return QFile::exists(path); }))
                throw std::runtime_error("a recording did not start");
        }
    }

    /// Gives the number of frames that the logs hold.
    std::uint64_t finishRecording()
    {
        for (ChannelWidget* channel : channels)
            channel->stopRealTimeSave();
        CompletingFiles::instance().wait();
        std::uint64_t count = 0;
        for (const ChannelWidget* channel : channels) {
            const auto reader = LogReader::create(logPath(channel));
            if (reader->open() != OpenStatus::Opened)
                continue;
            for (LogEntry entry; reader->next(entry) == ReadStatus::Frame;)
                ++count;
        }
        return count;
    }

    QList<ChannelWidget*> channels;

private:
    static QString logPath(const ChannelWidget* channel)
    {
        return testkit::path(QString("channel%1.blf").arg(channel->channelIndex()));
    }

    testkit::Dialogs m_dialogs;
    std::unique_ptr<Tarvelon> m_window;
};

struct ModeFigures {
    double guiDelay;
    double memory;
    double memoryGrowth;
};

/// The memory is the largest of a sample every 100 ms; its growth, that from the end of the warm-up to the end.
ModeFigures watch()
{
    bench::GuiDelayProbe probe;
    bench::MemoryWatch memory;
    memory.run(kWarmUp);
    const double settled = bench::residentMegabytes();
    memory.run(kTimeInEachMode - kWarmUp);
    return {probe.percentile(0.99), memory.largest(), bench::residentMegabytes() - settled};
}

void measureRecording(sim::Adapter& adapter, RunningAnalyser& analyser)
{
    analyser.startRecording();
    Load load(adapter, kRecordedRate);
    const ModeFigures scroll = watch();
    for (ChannelWidget* channel : analyser.channels)
        channel->onClassiDisplay();
    const ModeFigures classified = watch();
    const std::uint64_t sent = load.stop();
    (void)testkit::waitFor([&] { return analyser.receivedFrames() == sent; }, 5s); // What is late counts as lost.
    bench::runEventLoop(100ms);

    bench::report("analyser.sent", sent, "frames");
    bench::report("analyser.lost", static_cast<double>(sent) - analyser.finishRecording(), "frames", bench::atMost(0));
    bench::report("analyser.gui.p99", std::max(scroll.guiDelay, classified.guiDelay), "ms", bench::atMost(50));
    bench::report("analyser.gui.p99.scroll", scroll.guiDelay, "ms");
    bench::report("analyser.gui.p99.classified", classified.guiDelay, "ms");
    bench::report("analyser.memory", std::max(scroll.memory, classified.memory), "MB", bench::atMost(300));
    bench::report("analyser.memory.growth", std::max(scroll.memoryGrowth, classified.memoryGrowth), "MB");
}

/// A rate is held when the adapter could send at it and the windows have every frame a moment after the last.
bool holds(double totalRate, sim::Adapter& adapter, RunningAnalyser& analyser)
{
    constexpr auto kDuration = 3s;
    constexpr auto kAllowedBacklog = 100ms;
    constexpr double kLeastShareSent = 0.98;

    const std::uint64_t before = analyser.receivedFrames();
    Load load(adapter, totalRate / kChannelCount);
    bench::runEventLoop(kDuration);
    const std::uint64_t sent = load.stop();
    return sent >= kLeastShareSent * totalRate * kDuration.count() &&
           testkit::waitFor([&] { return analyser.receivedFrames() - before == sent; }, kAllowedBacklog);
}

void measureCeiling(sim::Adapter& adapter, RunningAnalyser& analyser)
{
    for (ChannelWidget* channel : analyser.channels)
        channel->onScrollDisplay();
    double ceiling = 0;
    for (const double rate : {250e3, 500e3, 750e3, 1e6, 1.5e6, 2e6, 3e6, 4e6, 6e6, 8e6}) {
        if (!holds(rate, adapter, analyser))
            break;
        ceiling = rate;
    }
    bench::report("analyser.ceiling", ceiling, "frames/s", bench::atLeast(1e6));
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    measureTermination();
    measurePipeLost();
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = kChannelCount});
    bench::measure("analyser.lost", [&] {
        RunningAnalyser analyser;
        measureRecording(adapter, analyser);
        measureCeiling(adapter, analyser);
    });
    bench::measure("analyser.dialog.growth", [&] { measureDialogGrowth(adapter); });
    bench::measure("analyser.stop.gap", [&] { measureStopGap(adapter); });
    bench::measure("analyser.wait.growth", [&] { measureWaitGrowth(adapter); });
    bench::measure("analyser.waits.growth", [&] { measureWaitsGrowth(adapter); });
    bench::measure("analyser.choice.gap", [&] { measureChoiceGap(adapter); });
    return bench::exitStatus();
}
