#include "bench/analyser/recordings.h"

#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/logs/logreader.h"
#include "testing/endtoend/odometer.h"
#include "testing/qtkit/dialogs.h"
#include "testing/qtkit/qtkit.h"
#include "widgets/switchbutton.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

int timesOpened(const QString& file, qint64 processId)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    const QString descriptors = processId ? QString("/proc/%1/fd").arg(processId) : QString("/proc/self/fd");
    const QFileInfoList ends = QDir(descriptors).entryInfoList(QDir::System | QDir::NoDotAndDotDot);
    return int(std::ranges::count_if(ends, [&target](const QFileInfo& end) { return end.symLinkTarget() == target; }));
}

std::pair<std::uint32_t, std::uint32_t> continuousRange(const QString& path)
{
    const auto reader = LogReader::create(path);
    if (!reader || reader->open() != OpenStatus::Opened)
        throw std::runtime_error("the recording cannot be read");
    std::optional<std::uint32_t> first;
    std::uint32_t last = 0;
    for (LogEntry entry; reader->next(entry) == ReadStatus::Frame;) {
        const auto number = static_cast<std::uint32_t>(testkit::odometerNumber(entry.frame.data.data()));
        if (first && number != last + 1)
            throw std::runtime_error("the recording has a gap");
        first = first.value_or(number);
        last = number;
    }
    if (!first)
        throw std::runtime_error("the recording is empty");
    return {*first, last};
}

void recordInto(const QString& pipe, ChannelWidget& channel, testkit::Dialogs& dialogs)
{
    dialogs.chooseFile(pipe);
    testkit::click(testkit::child<SwitchButton>(channel, "realTimeSaveSwitch"));
    // Besides the reading end, the recorder's.
    if (!testkit::waitFor([&] { return timesOpened(pipe) >= 2; }))
        throw std::runtime_error("the recording did not start");
}

QStringList splitAscLogs(const QString& drive, const QString& name)
{
    static const QByteArray trailer = "\nEnd Triggerblock\n";
    const QByteArray logs = testkit::readFile(drive);
    const QFileInfo named(name);
    QStringList paths;
    for (qsizetype start = 0, end = 0; (end = logs.indexOf(trailer, start)) >= 0; start = end + trailer.size()) {
        const QString path =
            QString("%1-%2.%3").arg(named.completeBaseName()).arg(paths.size() + 1).arg(named.suffix());
        paths << testkit::writeFile(path, logs.mid(start, end + trailer.size() - start));
    }
    return paths;
}
