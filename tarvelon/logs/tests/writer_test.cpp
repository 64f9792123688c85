#include "common/bytespan.h"
#include "platform/binlog/binlog.h"
#include "platform/os/language.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/savebuffer.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/qtkit.h"

#include <QDateTime>
#include <QFile>

using namespace std::chrono_literals;

namespace {

using Frames = std::vector<Ovix_CANFD_Data>;

const QDateTime start(QDate(2026, 12, 15), QTime(14, 5, 9));

Ovix_CANFD_Data frameAt(std::chrono::milliseconds time, std::uint32_t idWord = 1, const char* data = "", int flags = 0)
{
    Ovix_CANFD_Data frame{.idWord = idWord, .channel = 4, .flags = std::uint8_t(flags), .timeStamp = 1'000'000};
    const QByteArray bytes = QByteArray::fromHex(data);
    frame.setBytes(bytesOf(bytes));
    frame.receiveTime = ReceiveTime::fromEpochMilliseconds(start.toMSecsSinceEpoch() + time.count());
    return frame;
}

Ovix_CANFD_Data errorFrame()
{
    Ovix_CANFD_Data frame = frameAt(0ms, 0, "E203050809000063");
    frame.errorMarker = 1;
    return frame;
}

Frames everyKind()
{
    Ovix_CANFD_Data passive = frameAt(20'000'001ms, 0x7, "", ovix::KindFdBrs | ovix::SentFlag);
    passive.errorMarker = 0x80;
    return {frameAt(7ms, 0x123, "1122"), errorFrame(),
            frameAt(1507ms, 0x1AB | ovix::ExtendedBit | ovix::RemoteBit | ovix::TransportBit, "05", ovix::SentFlag),
            frameAt(1508ms, 0x456, "0102030405060708090A0B0C", ovix::KindFd), passive};
}

QString recorded(const QString& name, const Frames& frames, const LogSource& source = {})
{
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    const auto writer = LogWriter::create(*logFormatOf(name), file, LogDialect::Recording, source);
    EXPECT_TRUE(writer->begin(start) && writer->write(frames) && writer->finish());
    return name;
}

QString saved(const QString& name, const Frames& frames, const LogSource& source = {})
{
    EXPECT_EQ(saveFrames(*Recorder::holdForSave(name), frames, source), SaveStatus::Saved);
    return name;
}

QStringList lines(const QString& name)
{
    const QString text = testkit::readFile(name);
    EXPECT_TRUE(text.endsWith('\n'));
    return text.chopped(1).split('\n');
}

QStringList column(const QString& name, int index)
{
    QStringList cells;
    for (const QString& line : lines(name).mid(1))
        cells << line.section(',', index, index);
    return cells;
}

std::vector<std::int64_t> milliseconds(const QString& name)
{
    std::vector<std::int64_t> times;
    for (const LogEntry& entry : testkit::readLog(name))
        times.push_back(entry.time->value / 1ms);
    return times;
}

QStringList blfObjects(const QString& name)
{
    using namespace binlog;
    const OwnedHandle file(BLCreateFile(qPrintable(name), GENERIC_READ));
    QStringList objects;
    for (ObjectHeaderBase base; BLPeekObject(file.get(), base);) {
        if (CanMessage can; BLReadObjectSecure(file.get(), can))
            objects << QString::asprintf("%lu ch%d %X flags %X dlc %d %02X", can.header.timeStamp, can.channel, can.id,
                                         can.flags, can.dlc, can.data[0]);
        else if (CanFdMessage64 fd; BLReadObjectSecure(file.get(), fd))
            objects << QString::asprintf("%lu ch%d %X flags %X dlc %d of %d dir %d", fd.header.timeStamp, fd.channel,
                                         fd.id, fd.flags, fd.dlc, fd.validDataBytes, fd.direction);
        else if (AppText text; BLReadObjectSecure(file.get(), text))
            objects << QString::fromStdString(std::string(text.text));
        else if (BLSkipObject(file.get()))
            objects << QString("type %1").arg(base.objectType);
    }
    return objects;
}

const QString kHeader =
    "Direction(0:Rx 1:Tx 2:Error),Time,Name,%1,CAN type(0:CAN 2:CANFD 3:FD BRS),Frame format(0:Data "
    "frame 1:Remote frame),Frame type(0:Standard frame 1:Extend frame),Length,Data";
const QString kUsbErrorRow =
    "2,1000000,,,,,,,REC:5 TEC:8;LEC:Response error;EP:Wrong activity;EW:Error warning;BO:On line";

class LogWriterTest : public testing::Test
{
    void SetUp() override { DataHub::instance().nameMap.set({{0x123, "Engine,\nfront:ff00ff00"}}); }
    void TearDown() override
    {
        DataHub::instance().nameMap.set({});
        os::setLanguage(os::Language::English);
    }
};

TEST_F(LogWriterTest, RecordsCsv)
{
    EXPECT_EQ(lines(recorded("a.csv", everyKind())),
              (QStringList{kHeader.arg("ID"), "0,14:05:09:007,Engine  front:,0x00000123,0,0,0,2,11 22 ", kUsbErrorRow,
                           "1,14:05:10:507,,0x000001AB,0,1,1,1,05 ",
                           "0,14:05:10:508,,0x00000456,2,0,0,12,01 02 03 04 05 06 07 08 09 0A 0B 0C ",
                           "1,19:38:29:001,,0x00000007,3,0,0,0,"}));
    EXPECT_EQ(column(recorded("a.csv", {frameAt(0ms)}, {.deviceStamps = true}), 1), QStringList{"1000000"});
    EXPECT_EQ(column(recorded("a.csv", {frameAt(1s), frameAt(0s), frameAt(2s)}), 1),
              (QStringList{"14:05:10:000", "14:05:10:000", "14:05:11:000"}));
    EXPECT_EQ(column(recorded("a.csv", {errorFrame()}, {.statusLayout = StatusLayout::Network}), 8),
              QStringList{"REC:8 TEC:9;LEC:Response error;EP:Wrong activity;EW:Error warning;BO:No warning"});
}

TEST_F(LogWriterTest, SavesCsv)
{
    EXPECT_EQ(lines(saved("a.Csv", everyKind(), {.deviceStamps = true})).mid(0, 4),
              (QStringList{kHeader.arg("ID(HEX)"), "0,f4240,Engine  front,0x00000123,0,0,0,2,11 22 ", kUsbErrorRow,
                           "1,f4240, ,0x000001AB,0,1,1,1,05 "}));
    EXPECT_EQ(column(saved("a.csv", {frameAt(1s), frameAt(0s)}), 1), (QStringList{"14:05:10:000", "14:05:09:000"}));

    os::setLanguage(os::Language::Chinese);
    EXPECT_TRUE(lines(saved("a.csv", everyKind())).at(0).startsWith("方向(0:接收 1:发送 2:错误),"));
    EXPECT_EQ(testkit::readLog("a.csv").size(), 4u);
}

TEST_F(LogWriterTest, SavesTheClassifiedDisplay)
{
    Ovix_CANFD_Data last = frameAt(10ms, 0x123, "11");
    last.timeStamp += 10'250;
    const ClassifiedEntry entries[] = {{last, frameAt(0ms), 42}, {errorFrame(), errorFrame(), 1}};
    ASSERT_EQ(writeClassifiedCsv(*Recorder::holdForSave("a.CSV"), entries, {}), SaveStatus::Saved);
    EXPECT_EQ(lines("a.CSV"),
              (QStringList{kHeader.arg("ID(HEX)") + ",Count,Interval(ms)",
                           "0,14:05:09:010,Engine  front,0x00000123,0,0,0,1,11 ,42,10.25", kUsbErrorRow}));
    ASSERT_EQ(writeClassifiedCsv(*Recorder::holdForSave("a.CSV"), entries, {.deviceStamps = true}), SaveStatus::Saved);
    EXPECT_EQ(column("a.CSV", 1).at(0), "1010250");
    EXPECT_EQ(writeClassifiedCsv(*Recorder::holdForSave("a.asc"), entries, {}), SaveStatus::UnknownFormat);
}

TEST_F(LogWriterTest, RecordsAsc)
{
    EXPECT_EQ(lines(recorded("a.asc", everyKind(), {.channel = 2})),
              (QStringList{"date Tue Dec 15 2:5:9 PM 2026\t", "base hex timestamps absolute\t", "//version 11.0.0\t",
                           "0.000000\t1\t123\tRx\td\t2\t11 22 00 00 00 00 00 00",
                           "1.500000\t1\t1ABx\tTx\tr\t1\t05 00 00 00 00 00 00 00",
                           "1.501000\tCANFD\t1\tRx\t456\t\t0\t0\t\t\t9\t12\t01 02 03 04 05 06 07 08 09 0A 0B 0C ",
                           "19999.994000\tCANFD\t1\tTx\t7\t\t1\t1\t\t\t0\t0\t", "End Triggerblock"}));
}

TEST_F(LogWriterTest, SavesAsc)
{
    EXPECT_EQ(lines(saved("a.asc", everyKind(), {.channel = 2})),
              (QStringList{"date Tue Dec 15 02:05:09 PM 2026\t", "base hex timestamps absolute\t", "//version 11.0.0\t",
                           "0.000000\t3\t123\tRx\td\t2\t11 22 ", "1.500000\t3\t1ABx\tTx\tr\t1\t",
                           "1.501000\tCANFD\t3\tRx\t456\t0\t0\t9\t12\t01 02 03 04 05 06 07 08 09 0A 0B 0C ",
                           "19999.994000\tCANFD\t3\tTx\t7\t1\t1\t0\t0\t", "End Triggerblock"}));
}

TEST_F(LogWriterTest, WritesBlf)
{
    const QString trigger = "type 5", text = "All objects written...";
    EXPECT_EQ(
        blfObjects(recorded("a.blf", everyKind(), {.channel = 2})),
        (QStringList{trigger, "0 ch1 123 flags 0 dlc 2 11", text, trigger, "1500000000 ch1 800001AB flags 81 dlc 1 00",
                     text, trigger, "1501000000 ch1 456 flags 1000 dlc 9 of 12 dir 0", text, trigger,
                     "19999994000000 ch1 7 flags 3000 dlc 0 of 0 dir 1", text}));
    EXPECT_EQ(
        blfObjects(saved("a.blf", {frameAt(0ms), errorFrame(), frameAt(2ms)}, {.channel = 2})),
        (QStringList{trigger, "1000000 ch1 1 flags 0 dlc 0 00", trigger, "3000000 ch1 1 flags 0 dlc 0 00", text}));
}

TEST_F(LogWriterTest, TheMergeWindowKeepsEachFramesChannel)
{
    const LogSource merged{.channel = std::nullopt};
    for (const auto write : {recorded, saved}) {
        EXPECT_EQ(lines(write("a.asc", {frameAt(0ms)}, merged)).at(3).section('\t', 1, 1), "5");
        EXPECT_EQ(blfObjects(write("a.blf", {frameAt(0ms)}, merged)).at(1).section(' ', 1, 1), "ch5");
    }
}

TEST_F(LogWriterTest, TimeNeverRunsBackOrCountsTwice)
{
    const Frames frames{frameAt(0ms),    frameAt(2000ms), frameAt(1000ms),
                        frameAt(2010ms), frameAt(-1h),    frameAt(-1h + 5ms)};
    EXPECT_EQ(milliseconds(recorded("a.asc", frames)), (std::vector<std::int64_t>{0, 2000, 2000, 2010, 2010, 2015}));
    EXPECT_EQ(milliseconds(saved("a.asc", frames)), (std::vector<std::int64_t>{0, 2000, 2000, 2010, 2010, 2010}));
}

TEST_F(LogWriterTest, SavesReplayedFramesByTheirStamps)
{
    const auto replayed = [](bool deviceStamps) {
        Frames frames{frameAt(7ms), frameAt(257ms)};
        frames[1].timeStamp += 250'000;
        const auto entries = testkit::readLog(recorded("source.csv", frames, {.deviceStamps = deviceStamps}));
        return Frames{entries.at(0).frame, entries.at(1).frame};
    };
    for (const bool deviceStamps : {false, true}) {
        EXPECT_EQ(column(saved("a.csv", replayed(false), {.deviceStamps = deviceStamps}), 1),
                  (QStringList{"14:05:09:007", "14:05:09:257"}));
        EXPECT_EQ(column(saved("a.csv", replayed(true), {.deviceStamps = deviceStamps}), 1),
                  (QStringList{"f4240", "1312d0"}));

        Frames frames = replayed(deviceStamps);
        frames.insert(frames.end(), {frameAt(0ms), frameAt(3ms)});
        EXPECT_EQ(milliseconds(saved("a.blf", frames)), (std::vector<std::int64_t>{1, 251, 251, 254}));
    }
    EXPECT_TRUE(lines(saved("a.asc", replayed(false))).at(0).contains(" 02:05:09 PM "));
}

TEST_F(LogWriterTest, AFailedSaveIsReported)
{
    for (const char* name : {"a.txt", "a.xcsv", "csv"}) {
        EXPECT_EQ(saveFrames(*Recorder::holdForSave(name), everyKind(), {}), SaveStatus::UnknownFormat);
        EXPECT_FALSE(QFile::exists(name));
    }
    EXPECT_EQ(saveFrames(*Recorder::holdForSave("missing/a.csv"), everyKind(), {}), SaveStatus::WriteFailed);
}

TEST_F(LogWriterTest, AFullDiskLeavesTheEarlierFile)
{
    const Frames frames = testkit::mixedFrames(2000);
    for (const char* name : {"a.csv", "a.asc", "a.blf"}) {
        testkit::writeFile(name, "earlier");
        {
            const testkit::FileSizeLimit limit(10'000);
            EXPECT_EQ(saveFrames(*Recorder::holdForSave(name), frames, {}), SaveStatus::WriteFailed) << name;
        }
        EXPECT_EQ(testkit::readFile(name), "earlier");
    }
}

/// A frame as judge.py dumps it.
QString judged(const Ovix_CANFD_Data& frame, const Ovix_CANFD_Data& first)
{
    const QByteArray data(reinterpret_cast<const char*>(frame.data.data()), frame.isRemote() ? 0 : frame.length);
    return QString::asprintf("%ld %X %d%d%d%d%d 0 %d %s",
                             frame.receiveTime.epochMilliseconds() - first.receiveTime.epochMilliseconds(), frame.id(),
                             frame.isExtended(), frame.isRemote(), frame.kind() != ovix::KindClassic,
                             frame.kind() == ovix::KindFdBrs, frame.isSent(), frame.length, data.toHex().constData());
}

TEST_F(LogWriterTest, PythonCanReadsOurLogs)
{
    for (const QString name : {"a.blf", "a.asc"}) {
        Frames frames = testkit::mixedFrames(3000);
        // python-can 4.1 fails on an empty CAN FD line, and takes the first frame line for a part of the header.
        const bool isAsc = name.endsWith("asc");
        std::erase_if(frames, [&](auto& frame) { return isAsc && frame.kind() != ovix::KindClassic && !frame.length; });
        for (const auto write : {recorded, saved}) {
            QStringList dump = QString(testkit::runPythonCan({"dump", write(name, frames, {})})).split('\n');
            dump.removeLast();
            const std::size_t missed = frames.size() - dump.size();
            ASSERT_LE(missed, isAsc ? 1u : 0u);
            for (int i = 0; i < dump.size(); ++i)
                ASSERT_EQ(dump[i], judged(frames[missed + i], frames[missed])) << qPrintable(name) << " frame " << i;
        }
    }
}

TEST_F(LogWriterTest, WeReadTheFramesOfPythonCansLogs)
{
    // Its BLF has CAN FD frames in the CAN FD messages of other writers, its ASC the columns of other writers.
    const Frames frames = testkit::mixedFrames(5000);
    const QString ours = recorded("ours.blf", frames);
    for (const char* theirs : {"theirs.blf", "theirs.asc"}) {
        testkit::runPythonCan({"copy", ours, theirs});
        const auto entries = testkit::readLog(theirs);
        ASSERT_EQ(entries.size(), frames.size()) << theirs;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            ASSERT_EQ(entries[i].frame.idWord, frames[i].idWord) << theirs << " frame " << i;
            ASSERT_EQ(entries[i].frame.kind(), frames[i].kind()) << theirs << " frame " << i;
            ASSERT_EQ(entries[i].frame.length, frames[i].length) << theirs << " frame " << i;
            ASSERT_EQ(entries[i].frame.data, frames[i].data) << theirs << " frame " << i;
            ASSERT_EQ(std::chrono::round<std::chrono::milliseconds>(entries[i].time->value - entries[0].time->value),
                      1ms * (frames[i].receiveTime.epochMilliseconds() - frames[0].receiveTime.epochMilliseconds()))
                << theirs << " frame " << i;
        }
    }
}

} // namespace
