#include "bench/analyser/slowrecording.h"

#include "bench/analyser/openedchannel.h"
#include "bench/analyser/recordings.h"
#include "tarvelon/channel/channelwidget.h"
#include "testing/qtkit/qtkit.h"
#include "widgets/switchbutton.h"

#include <QFile>

namespace {

using namespace std::chrono_literals;

constexpr double kFullSpeed = 1e12;
constexpr auto kLongestCompletion = 120s;

bool configure()
{
    return !testkit::writeFile("Config.ini", "[Language]\nValue=1\n[OpenDevice]\nDeviceType=3\n").isEmpty();
}

} // namespace

SlowRecording::SlowRecording(const QString& name, double bytesPerSecond)
    : configured(configure()), channel(openedChannel(window, dialogs)),
      recording(testkit::child<SwitchButton>(channel, "realTimeSaveSwitch")), pipe(testkit::path(name + ".asc")),
      file(testkit::path(name + "-drive.asc")), drive(std::in_place, pipe, file, bytesPerSecond)
{
    recordInto(pipe, channel, dialogs);
}

SlowRecording::~SlowRecording()
{
    channel.stopRealTimeSave();
    // Every writer that waits for the file must have had its turn before the drive stops reading: a later one would
    // wait for a reader for good.
    if (drive) {
        drive->setRate(kFullSpeed);
        (void)testkit::waitFor([this] { return !channel.isCompletingFile(); }, kLongestCompletion);
    }
    drive.reset();
    window.close();
    for (const QString& name : {pipe, file})
        QFile::remove(name);
}
