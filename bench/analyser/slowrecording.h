#pragma once

#include "tarvelon/shell/tarvelon.h"
#include "testing/logkit/slowdrive.h"
#include "testing/qtkit/dialogs.h"

#include <QString>

#include <optional>

class ChannelWidget;
class SwitchButton;

/// A main window of its own, whose channel 0 records as ASC from the start into a named pipe in place of a slow
/// drive: "stop" records into "stop.asc", and the drive holds what came through in "stop-drive.asc". It opens the
/// adapter, so no other window may have it open.
struct SlowRecording {
    SlowRecording(const QString& name, double bytesPerSecond);
    /// Stops the recording, lets the drive take the rest and removes both files.
    ~SlowRecording();

    bool configured; // before the window reads the settings
    testkit::Dialogs dialogs;
    Tarvelon window;
    ChannelWidget& channel;
    SwitchButton& recording;
    const QString pipe;
    const QString file;
    std::optional<testkit::SlowDrive> drive;
};
