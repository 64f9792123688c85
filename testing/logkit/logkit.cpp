#include "testing/logkit/logkit.h"

#include "platform/binlog/binlog.h"
#include "tarvelon/logs/recorder.h"
#include "testing/kit/sandbox.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

#include <csignal>
#include <random>
#include <stdexcept>

namespace testkit {

std::vector<Ovix_CANFD_Data> mixedFrames(std::size_t count)
{
    constexpr std::array<std::uint8_t, 16> kLengths{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 20, 24, 32, 48, 64};
    const std::int64_t noon = QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch();
    std::mt19937 random(1);
    std::int64_t elapsed = 0;

    std::vector<Ovix_CANFD_Data> frames(count);
    for (Ovix_CANFD_Data& frame : frames) {
        const bool classic = random() % 2;
        frame.idWord = random() % 2 ? random() % 0x800 : (random() & ovix::IdMask) | ovix::ExtendedBit;
        frame.flags = classic ? ovix::KindClassic : random() % 2 ? ovix::KindFd : ovix::KindFdBrs;
        frame.length = kLengths[random() % (classic ? ovix::ClassicDataSize + 1 : kLengths.size())];
        if (classic && random() % 10 == 0)
            frame.idWord |= ovix::RemoteBit;
        else
            std::generate_n(frame.data.begin(), frame.length, std::ref(random));
        if (random() % 4 == 0)
            frame.flags |= ovix::SentFlag;
        frame.receiveTime = ReceiveTime::fromEpochMilliseconds(noon + elapsed);
        frame.timeStamp = 5'000'000 + 1000 * elapsed;
        elapsed += random() % 4;
    }
    return frames;
}

std::vector<LogEntry> readLog(const QString& path)
{
    std::vector<LogEntry> entries;
    const auto reader = LogReader::create(path);
    if (reader && reader->open() == OpenStatus::Opened) {
        for (LogEntry entry; reader->next(entry) == ReadStatus::Frame;)
            entries.push_back(entry);
    }
    return entries;
}

void writeLongNumberLog(const QString& path)
{
    if (logFormatOf(path) == LogFormat::Blf) {
        using namespace binlog;
        const OwnedHandle file(BLCreateFile(QFile::encodeName(path).constData(), GENERIC_WRITE));
        BLWriteObject(
            file.get(),
            CanMessage{
                {.timeStamp = 100'000'000}, 1, 0, 8, 0x18FEF100, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}});
        BLWriteObject(file.get(), CanFdMessage64{{.timeStamp = 200'000'000},
                                                 1,
                                                 8,
                                                 8,
                                                 0x18FEF102,
                                                 CanFdMessage64::kFdFrame | CanFdMessage64::kBitRateSwitch,
                                                 0,
                                                 {0x11, 0xC2, 3, 4, 5, 6, 7, 8}});
        BLWriteObject(file.get(), CanMessage{{.timeStamp = 300'000'000}, 1, 0, 1, 0x7FF, {0xAA}});
        BLWriteObject(file.get(), CanMessage{{.timeStamp = 400'000'000}, 1, 0, 1, 0x800007FF, {0xBB}});
        return;
    }
    const QByteArray content =
        logFormatOf(path) == LogFormat::Csv
            ? "No.,Time,Name,ID,Type,Format,Frame type,Length,Data\n"
              "1,10:00:00:100,,0x18FEF100,0,0,0,8,11 22 33 44 55 66 77 88\n"
              "1,10:00:00:200,,0x18FEF102,3,0,0,8,11 C2 03 04 05 06 07 08\n"
              "1,10:00:00:300,,0x7FF,0,0,0,1,AA\n"
              "1,10:00:00:400,,0x7FF,0,0,1,1,BB\n"
            : "date Tue Dec 15 10:00:00.000 am 2026\nbase hex  timestamps absolute\ninternal events logged\n"
              "0.100000 1  18FEF100        Rx   d 8 11 22 33 44 55 66 77 88\n"
              "0.200000 CANFD   1 Rx        18FEF102     1 0 8  8 11 c2 03 04 05 06 07 08        0    0     3000    "
              "    0        0        0        0        0\n"
              "0.300000 1  7FF             Rx   d 1 AA\n"
              "0.400000 1  7FFx            Rx   d 1 BB\n"
              "End TriggerBlock\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

namespace {

QString blfIncompleteness(const QString& path)
{
    using namespace binlog;
    const OwnedHandle file(BLCreateFile(QFile::encodeName(path).constData(), GENERIC_READ));
    FileStatistics header;
    if (!file || !BLGetFileStatisticsEx(file.get(), header))
        return "no BLF file";
    std::uint32_t objects = 0;
    for (ObjectHeaderBase base; BLPeekObject(file.get(), base) && BLSkipObject(file.get());)
        ++objects;
    if (header.objectCount != objects)
        return QString("the header counts %1 objects of %2").arg(header.objectCount).arg(objects);
    if (header.endTime.year == 0)
        return "the header gives no end time";
    if (header.fileSize != std::uint64_t(QFileInfo(path).size()))
        return QString("the header gives the size %1").arg(header.fileSize);
    return {};
}

QString textIncompleteness(const QString& path, const QByteArray& ending, const QString& fault)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "no file";
    const qint64 size = file.size();
    file.seek(std::max<qint64>(0, size - ending.size()));
    return file.readAll().endsWith(ending) ? QString() : fault;
}

} // namespace

QString incompleteness(const QString& path)
{
    if (path.endsWith(".blf", Qt::CaseInsensitive))
        return blfIncompleteness(path);
    if (path.endsWith(".asc", Qt::CaseInsensitive))
        return textIncompleteness(path, "\nEnd Triggerblock\n", "no trailer");
    return textIncompleteness(path, "\n", "a part of a row at the end");
}

QByteArray runPythonCan(const QStringList& arguments)
{
    const QString script = QString::fromStdString(sourceDirectory() / "testing/logkit/judge.py");
    QProcess python;
    python.start("/usr/bin/python3", QStringList{script} + arguments);
    if (!python.waitForFinished(-1) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        throw std::runtime_error("python-can failed: " + python.readAllStandardError().toStdString());
    return python.readAllStandardOutput();
}

QDateTime ascStart(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString line = QString::fromLatin1(file.readLine()).trimmed();
    if (!line.startsWith("date "))
        return {};
    return QLocale(QLocale::English).toDateTime(line.mid(5), "ddd MMM dd h:m:s AP yyyy");
}

StatedTimes statedTimes(const QString& path)
{
    const QList<QByteArray> lines = runPythonCan({"start", path}).split('\n');
    StatedTimes times{.start = lines.value(0).toDouble() * 1000};
    for (const QByteArray& line : lines.mid(1)) {
        if (!line.isEmpty())
            times.frames.push_back(line.toDouble() * 1000);
    }
    return times;
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit limit{bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
}

QString lossAround(const QString& path, const std::function<void()>& meanwhile)
{
    FrameFeed feed;
    Recorder recorder(feed);
    int failures = 0;
    QObject::connect(&recorder, &Recorder::writeFailed, [&] { ++failures; });
    if (recorder.start(path, {}).refusal != Recorder::Refusal::None)
        return "the recording was refused";
    feed.offer(std::vector<Ovix_CANFD_Data>(3));
    meanwhile();
    feed.offer(std::vector<Ovix_CANFD_Data>(4));
    recorder.stop();
    CompletingFiles::instance().wait();
    const std::size_t kept = readLog(path).size();
    if (failures > 0 || kept != 7)
        return QString("%1 failed writes, %2 of 7 frames kept").arg(failures).arg(kept);
    return {};
}

} // namespace testkit
