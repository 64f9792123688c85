#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <utility>

class ChannelWidget;

namespace testkit {
class Dialogs;
}

/// How many open descriptors of a process, 0 for this one, lead to that file.
int timesOpened(const QString& file, qint64 processId = 0);

/// The odometer frames of the log, which must follow each other without a gap. Gives the first and the last number.
std::pair<std::uint32_t, std::uint32_t> continuousRange(const QString& path);

/// Switches on the channel's recording into the named pipe, and returns once the recorder holds the pipe open. An ASC
/// file begins with its first frame, so that until then the pipe's reader sees nothing of it.
void recordInto(const QString& pipe, ChannelWidget& channel, testkit::Dialogs& dialogs);

/// A slow drive holds one ASC log after the other, as their writers came: gives them as files of their own, named
/// after `name` ("wait.asc": "wait-1.asc", "wait-2.asc"…). What follows the last trailer is not a log.
QStringList splitAscLogs(const QString& drive, const QString& name);
