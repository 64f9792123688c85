#include "bench/analyser/dialoggrowth.h"

#include "bench/analyser/openedchannel.h"
#include "bench/analyser/recordings.h"
#include "bench/kit/benchkit.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/endtoend/odometer.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"
#include "widgets/switchbutton.h"

#include <QFileDialog>
#include <QLineEdit>

#include <malloc.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr double kRate = 300'000;
constexpr auto kDialogOpen = 30s;
constexpr auto kSampleEvery = 100ms;
constexpr auto kSettling = 3s; // until the display buffer is full

} // namespace

void measureDialogGrowth(sim::Adapter& adapter)
{
    testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=3\n");
    testkit::Dialogs dialogs;
    Tarvelon window;
    ChannelWidget* channel = &openedChannel(window, dialogs);

    sim::Stream traffic = adapter.stream(0, {.perSecond = kRate}, testkit::odometerFrame);
    bench::runEventLoop(kSettling);
    // What earlier runs freed goes back to the system, so that growing into it shows.
    malloc_trim(0);
    const double before = bench::residentMegabytes();
    double largest = before;
    const QString path = testkit::path("dialog.blf");
    dialogs.onNext<QFileDialog>([&](QFileDialog& dialog) {
        for (const bench::Stopwatch open; open.seconds() < std::chrono::duration<double>(kDialogOpen).count();) {
            bench::runEventLoop(kSampleEvery);
            largest = std::max(largest, bench::residentMegabytes());
        }
        testkit::child<QLineEdit>(dialog, "fileNameEdit").setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
    const std::uint64_t beforeClick = channel->frameCounts().second;
    testkit::click(testkit::child<SwitchButton>(*channel, "realTimeSaveSwitch"));
    if (!testkit::waitFor([&] { return !dialogs.messages().isEmpty(); }, kDialogOpen + 10s))
        throw std::runtime_error("the window did not say that frames gave way");
    traffic.stop();
    const std::uint64_t sent = traffic.sent();
    (void)testkit::waitFor([&] { return channel->frameCounts().second == sent; }, 5s);
    bench::runEventLoop(100ms);
    channel->stopRealTimeSave();
    CompletingFiles::instance().wait();

    // The recording holds the newest frames up to the last, and the window named those that it lacks: the frames
    // that came from the click on, which was a moment after `beforeClick`.
    const auto [first, last] = continuousRange(path);
    const QString said = dialogs.messages().join('|');
    const std::uint64_t gaveWay = said.section(' ', 2, 2).toULongLong();
    const QString notice =
        QString("The first %1 frames received while you chose the file were not recorded").arg(gaveWay);
    if (said != notice || last + 1 != sent || first < gaveWay + beforeClick || first > gaveWay + beforeClick + kRate)
        throw std::runtime_error(QString("the recording holds frames %1 to %2 of %3, and the window said \"%4\"")
                                     .arg(first)
                                     .arg(last)
                                     .arg(sent)
                                     .arg(said)
                                     .toStdString());

    bench::report("analyser.dialog.growth", largest - before, "MB", bench::atMost(150));
    window.close();
}
