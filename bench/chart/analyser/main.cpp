// The analyser with a simulated adapter. Each line on its input starts the traffic; it quits at the end of the input.

#include "bench/chart/traffic.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/analyserkit/opendevice.h"
#include "testing/qtkit/application.h"
#include "testing/simulator/simulator.h"

#include <QAction>
#include <QApplication>

#include <iostream>

namespace {

sim::Frame numberedFrame(uint64_t number)
{
    const auto payload = chartkit::numberedPayload(static_cast<uint32_t>(number));
    return sim::Frame::classic(chartkit::kMessageId, sim::Bytes(payload.begin(), payload.end()));
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    sim::Bus bus;
    sim::UsbAdapter adapter(bus);
    testkit::writeFile("Config.ini", "[OpenDevice]\nDeviceType=1\n");
    Tarvelon window;
    window.show();
    testkit::openDevice(window);
    // The private program directory holds no Grelda for this command to start.
    testkit::child<MainMenus>(window).action(Command::Grelda)->trigger();

    const std::jthread traffic([&adapter] {
        for (std::string line; std::getline(std::cin, line);)
            adapter.stream(0, {.perSecond = kFramesPerSecond, .count = kFrameCount}, numberedFrame).wait();
        QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    });
    return QApplication::exec();
}
