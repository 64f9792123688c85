#pragma once

#include "tarvelon/logs/logreader.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace testkit {

/// Classic, remote and CAN FD frames of every length, standard and extended, received and sent, always the same.
/// They are 0 to 3 ms apart on both clocks and begin at noon.
std::vector<Ovix_CANFD_Data> mixedFrames(std::size_t count);

/// A log's frames up to its end or its first bad row; none when it cannot be opened.
std::vector<LogEntry> readLog(const QString& path);

/// Writes a log in the format of the path's ending, as other writers may give it: frames whose numbers lie above 0x7FF
/// without the extended mark, a classic and a CAN FD one, then 0x7FF as a standard and as an extended frame, 100 ms
/// apart. Every reader gives their identifier words as kLongNumberWords and their data as kLongNumberData.
void writeLongNumberLog(const QString& path);
inline constexpr std::array<std::uint32_t, 4> kLongNumberWords{0x58FEF100, 0x58FEF102, 0x7FF, 0x400007FF};
inline constexpr std::array<const char*, 4> kLongNumberData{"11 22 33 44 55 66 77 88", "11 C2 03 04 05 06 07 08", "AA",
                                                            "BB"};

/// What keeps a finished log from being complete, or nothing: a BLF header must count every object of the file and give
/// its end time, an ASC log must end with its trailer, and a CSV log with a whole row.
QString incompleteness(const QString& path);

/// Runs testing/logkit/judge.py, which works logs with python-can, and gives its output. Throws when it fails.
QByteArray runPythonCan(const QStringList& arguments);

/// The start that an ASC log's date line states, to the second; invalid when it states none.
QDateTime ascStart(const QString& path);

/// A BLF log's start and the times of its frames as python-can reads them, in milliseconds since 1970.
struct StatedTimes {
    double start = 0;
    std::vector<double> frames;
};
StatedTimes statedTimes(const QString& path);

/// While it lives, writing fails beyond this size in every file, as it does on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();

private:
    rlimit m_before{};
};

/// Records `path` with three frames before `meanwhile` runs and four after it, then stops: what the recording lost, or
/// nothing where no write failed and its file holds all seven.
QString lossAround(const QString& path, const std::function<void()>& meanwhile);

} // namespace testkit
