#include "bench/chart/analyser.h"

#include "tarvelon/device/opendevicedialog.h"
#include "tarvelon/shell/mainmenus.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtEndian>

#include <iostream>

namespace {

sim::Frame stampedFrame(uint64_t)
{
    sim::Bytes data(sizeof(quint64));
    qToLittleEndian<quint64>(microsecondsNow(), data.data());
    return sim::Frame::classic(kMessageId, data);
}

void openChartFeed(Tarvelon& window)
{
    testkit::Dialogs dialogs;
    dialogs.onNext<OpenDeviceDialog>(
        [](OpenDeviceDialog& dialog) { testkit::click(testkit::child<QPushButton>(dialog, "m_pPushButtonOpen")); });
    auto& menus = testkit::child<MainMenus>(window);
    menus.action(Command::Device)->trigger();
    // The private program directory holds no Grelda for this command to start.
    menus.action(Command::Grelda)->trigger();
}

} // namespace

uint64_t microsecondsNow()
{
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

void runAnalyser()
{
    sim::Bus bus;
    sim::UsbAdapter adapter(bus);
    testkit::writeFile("Config.ini", "[OpenDevice]\nDeviceType=1\n");
    Tarvelon window;
    window.show();
    openChartFeed(window);

    const std::jthread traffic([&adapter] {
        for (std::string line; std::getline(std::cin, line);)
            adapter.stream(0, {.perSecond = kFramesPerSecond, .count = kFrameCount}, stampedFrame).wait();
        QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    });
    QApplication::exec();
}
