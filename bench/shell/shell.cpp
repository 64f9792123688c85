// How soon the analyser shows itself, what it costs while nothing happens, and whether it keeps answering while it
// closes an adapter that has stopped answering, at Close device and at the program's end.

#include "bench/kit/benchkit.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/analyserkit/opendevice.h"
#include "testing/simulator/simulator.h"

#include <QAction>
#include <QProcess>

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
            qFatal("The analyser did not paint.");
    }
    const double seconds = stopwatch.seconds();
    analyser.kill();
    analyser.waitForFinished();
    return seconds;
}

// The analyser with its two-channel simulated adapter open; the adapter lives in this process too.
struct OpenAnalyser {
    static bool configure() { return !testkit::writeFile("Config.ini", "[OpenDevice]\nDeviceType=1\n").isEmpty(); }

    OpenAnalyser()
    {
        window.show();
        testkit::openDevice(window);
    }

    sim::Bus bus;
    sim::UsbAdapter adapter{bus, {.channels = 2}};
    bool configured = configure(); // before the window reads it
    Tarvelon window;
};

// The adapter's share is included.
double idlePercentOfOneCore()
{
    const OpenAnalyser analyser;
    return bench::percentOfOneCore(10s);
}

// The longest wait of the window's thread, in milliseconds, from the user's request until the adapter, whose replies
// have stopped just before, is closed and the window shows that it is.
double silentCloseGapMilliseconds(const std::function<void(OpenAnalyser&)>& request,
                                  const std::function<bool(const OpenAnalyser&)>& isShownClosed)
{
    OpenAnalyser analyser;
    bench::runEventLoop(1s);

    const testkit::Dialogs dialogs; // dismisses the failed resets' message
    analyser.adapter.silence();
    bench::GuiDelayProbe probe;
    request(analyser);
    if (!testkit::waitFor([&] { return isShownClosed(analyser); }) || analyser.adapter.isOpen())
        qFatal("The device did not close.");
    return probe.percentile(1);
}

const MainMenus& menus(const OpenAnalyser& analyser)
{
    return testkit::child<MainMenus>(analyser.window);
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

// As the user closes the main window with the device open, until the window has gone.
double exitGapMilliseconds()
{
    return silentCloseGapMilliseconds([](OpenAnalyser& analyser) { analyser.window.close(); },
                                      [](const OpenAnalyser& analyser) { return !analyser.window.isVisible(); });
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    std::array<double, 5> starts;
    std::ranges::generate(starts, secondsToFirstPaint);
    std::ranges::sort(starts);
    bench::report("shell.start", starts[starts.size() / 2], "s");
    bench::report("shell.idle", idlePercentOfOneCore(), "%");
    bench::report("shell.close.gap", closeGapMilliseconds(), "ms");
    bench::report("shell.exit.gap", exitGapMilliseconds(), "ms");
}
