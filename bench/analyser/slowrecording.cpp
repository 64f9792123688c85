#include "bench/analyser/slowrecording.h"

#include "bench/analyser/openedchannel.h"
#include "bench/analyser/recordings.h"
#include "tarvelon/channel/channelwidget.h"
#include "testing/qtkit/qtkit.h"
#include "widgets/switchbutton.h"

#include <QFile>

namespace {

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
    drive.reset();
    window.close();
    for (const QString& name : {pipe, file})
        QFile::remove(name);
}
