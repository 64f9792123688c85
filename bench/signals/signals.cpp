// How long the analyser keeps its user waiting while a signal window follows a busy bus.

#include "bench/kit/benchkit.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/tarvelon.h"
#include "tarvelon/signals/window/signalwindow.h"
#include "testing/analyserkit/opendevice.h"
#include "testing/qtkit/freewindow.h"
#include "testing/signalkit/signalkit.h"
#include "testing/simulator/simulator.h"

#include <QAction>

#include <cmath>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr double kFramesPerSecond = 10'000;
constexpr int kIdentifiers = 100; // so each comes 100 times a second

// A slow wave with some noise on it, between 5 and 95.
sim::Frame nthFrame(std::uint64_t n)
{
    const auto message = std::uint32_t(n % kIdentifiers);
    const auto raw =
        unsigned(5000 + 4000 * std::sin(double(n) / kFramesPerSecond + message) + 500 * std::sin(double(n)));
    return sim::Frame::classic(0x100 + message, {std::uint8_t(raw), std::uint8_t(raw >> 8)});
}

SignalWindow& openSignalWindow(Tarvelon& analyser, Command kind)
{
    testkit::child<MainMenus>(analyser).action(kind)->trigger();
    if (auto* window = testkit::freeWindow<SignalWindow>())
        return *window;
    throw std::runtime_error("the signal window did not open");
}

double guiDelay(Command kind, int signalCount)
{
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = 2});
    testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=1\n");
    Tarvelon analyser;
    analyser.show();
    {
        testkit::Dialogs dialogs;
        testkit::openDevice(analyser, dialogs);

        SignalWindow& window = openSignalWindow(analyser, kind);
        window.resize(1000, 900);
        signalkit::loadDbc(window, dialogs, signalkit::numberedSignals(kIdentifiers, "(0.01,0) [0|100] \"V\""));
        for (int index = 0; index < signalCount; ++index)
            signalkit::toggle(window, QString("S%1").arg(index));
        signalkit::press(window, "Start");
    }

    const sim::Stream load = adapter.stream(0, {.perSecond = kFramesPerSecond}, nthFrame);
    bench::GuiDelayProbe probe;
    bench::runEventLoop(20s);
    return probe.percentile(0.99);
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    bench::measure("signals.dials.p99", [] {
        bench::report("signals.dials.p99", guiDelay(Command::DashBoard, 16), "ms", bench::atMost(100));
    });
    bench::measure("signals.graph.p99",
                   [] { bench::report("signals.graph.p99", guiDelay(Command::Graph, 4), "ms", bench::atMost(100)); });
    return bench::exitStatus();
}
