// How soon the analyser shows itself, what it costs while nothing happens, and whether it keeps answering while it
// closes an adapter that has stopped answering, at Close device and at the program's end.

#include "bench/kit/benchkit.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/runningsaves.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/analyserkit/opendevice.h"
#include "testing/endtoend/suite.h"
#include "testing/simulator/simulator.h"

#include <QAction>
#include <QProcess>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Qt's own painting log tells when the real program has put its first picture on the screen.
double secondsToFirstPaint()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess analyser;
    analyser.setProcessEnvironment(environment);
    analyser.setReadChannel(QProcess::StandardError);
    analyser.setProgram(QString::fromStdString(testkit::installProgram("Tarvel")));

    const bench::Stopwatch stopwatch;
    analyser.start();
    for (QByteArray log; !log.contains("Flushing"); log += analyser.readAll()) {
        if (!analyser.waitForReadyRead())
            throw std::runtime_error("the analyser did not paint");
    }
    const double seconds = stopwatch.seconds();
    analyser.kill();
    analyser.waitForFinished();
    return seconds;
}

// The analyser's main window with its two-channel simulated adapter open; the adapter lives in this process too.
struct OpenAnalyser {
    static bool configure() { return !testkit::writeFile("Config.ini", "[OpenDevice]\nDeviceType=1\n").isEmpty(); }

    OpenAnalyser()
    {
        window->show();
        testkit::openDevice(*window);
    }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus, {.channels = 2}};
    bool configured = configure(); // before the window reads it
    std::unique_ptr<Tarvelon> window = std::make_unique<Tarvelon>();
};

// The real program alone, with both channels of its adapter open on a silent bus; the adapter lives in this process.
double idlePercentOfOneCore()
{
    constexpr auto kSettle = 1s;
    constexpr auto kWatched = 10s;
    sim::Bus bus;
    sim::UsbAdapter adapter(bus, {.channels = 2});
    testkit::writeFile("Config.ini", testkit::kUsbConfig);
    testkit::Tarvel analyser;
    analyser.openDevice();
    std::this_thread::sleep_for(kSettle);
    const double before = bench::processorSeconds(analyser.processId());
    const bench::Stopwatch stopwatch;
    std::this_thread::sleep_for(kWatched);
    const double percent = 100 * (bench::processorSeconds(analyser.processId()) - before) / stopwatch.seconds();
    analyser.exit();
    return percent;
}

// The longest wait of the window's thread, in milliseconds, from the user's request until the adapter, whose replies
// have stopped just before, is closed and the window shows that it is, and then until what follows that is done.
double silentCloseGapMilliseconds(const std::function<void(OpenAnalyser&)>& request,
                                  const std::function<bool(const OpenAnalyser&)>& isShownClosed,
                                  const std::function<void(OpenAnalyser&)>& afterwards = {})
{
    OpenAnalyser analyser;
    bench::runEventLoop(1s);

    const testkit::Dialogs dialogs; // dismisses the failed resets' message
    analyser.adapter.silence();
    bench::GuiDelayProbe probe;
    request(analyser);
    if (!testkit::waitFor([&] { return isShownClosed(analyser); }) || analyser.adapter.isOpen())
        throw std::runtime_error("the device did not close");
    if (afterwards)
        afterwards(analyser);
    return probe.percentile(1);
}

const MainMenus& menus(const OpenAnalyser& analyser)
{
    return testkit::child<MainMenus>(*analyser.window);
}

// As the user closes the device.
double closeGapMilliseconds()
{
    return silentCloseGapMilliseconds(
        [](OpenAnalyser& analyser) { menus(analyser).action(Command::Device)->trigger(); },
        // The device tab is offered again once the adapter is closed.
        [](const OpenAnalyser& analyser) {
            return menus(analyser).action(Command::Device)->isEnabled() &&
                   !menus(analyser).action(Command::BusStatus)->isEnabled();
        });
}

// As the user closes the main window with the device open, until the program's end has done what it does once the
// event loop has ended: destroyed the window and waited for the files still to be completed and the saves still
// under way.
double exitGapMilliseconds()
{
    return silentCloseGapMilliseconds([](OpenAnalyser& analyser) { analyser.window->close(); },
                                      [](const OpenAnalyser& analyser) { return !analyser.window->isVisible(); },
                                      [](OpenAnalyser& analyser) {
                                          analyser.window.reset();
                                          CompletingFiles::instance().waitAnswering();
                                          RunningSaves::instance().waitAnswering();
                                      });
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    bench::measure("shell.start", [] {
        bench::report("shell.start", bench::medianOf(5, secondsToFirstPaint), "s", bench::atMost(0.5));
    });
    bench::measure("shell.idle", [] { bench::report("shell.idle", idlePercentOfOneCore(), "%", bench::atMost(3)); });
    bench::measure("shell.close.gap",
                   [] { bench::report("shell.close.gap", closeGapMilliseconds(), "ms", bench::atMost(100)); });
    bench::measure("shell.exit.gap",
                   [] { bench::report("shell.exit.gap", exitGapMilliseconds(), "ms", bench::atMost(100)); });
    return bench::exitStatus();
}
