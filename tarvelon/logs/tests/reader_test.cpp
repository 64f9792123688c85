#include "common/canlimits.h"
#include "platform/binlog/binlog.h"
#include "platform/os/language.h"
#include "tarvelon/logs/logwriter.h"
#include "tarvelon/logs/reading/csvreader.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/savebuffer.h"
#include "testing/kit/mutator.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/qtkit.h"

#include <QDateTime>
#include <QFile>

using namespace std::chrono_literals;
using testkit::readLog;

namespace {

QString csv(const QByteArray& rows, const QByteArray& idHeading = "ID")
{
    return testkit::writeFile("log.Csv", "a,b,c," + idHeading + ",e,f,g,h,i\n" + rows);
}

QString asc(const QByteArray& lines, const QByteArray& clock = "1:5:9 AM")
{
    return testkit::writeFile("log.ASC", "date Tue Dec 15 " + clock + " 2026\t\nbase hex\t\n//version\t\n" + lines);
}

QByteArray row(const QByteArray& time, int id)
{
    return "0," + time + ",," + QByteArray::number(id, 16) + ",0,0,0,1,11 \n";
}

const QByteArray kErrorRow = "2,999999999,,,,,,,REC:0 TEC:8\n";

/// "identifier word, kind, data" of each frame.
QStringList contents(const std::vector<LogEntry>& entries)
{
    QStringList texts;
    for (const LogEntry& entry : entries) {
        const Ovix_CANFD_Data& frame = entry.frame;
        const QByteArray data(reinterpret_cast<const char*>(frame.data.data()), frame.length);
        EXPECT_EQ(std::count(frame.data.begin() + frame.length, frame.data.end(), 0), 64 - frame.length);
        texts << QString::asprintf("%X %d %s", frame.idWord, frame.flags, data.toHex().constData());
    }
    return texts;
}

QStringList contents(const QString& path)
{
    return contents(readLog(path));
}

/// The frames that the DBC receive view reads, and the number of lines that it cannot.
std::vector<LogEntry> readFrameColumns(const QString& path, std::uint64_t& unreadable)
{
    CsvReader reader(path, CsvLayout::FrameColumns);
    EXPECT_EQ(reader.open(), OpenStatus::Opened);
    std::vector<LogEntry> entries;
    LogEntry entry;
    while (reader.next(entry) == ReadStatus::Frame)
        entries.push_back(entry);
    unreadable = reader.unreadableLines();
    return entries;
}

std::unique_ptr<TextLogReader> opened(const QString& path)
{
    auto reader = TextLogReader::create(path);
    EXPECT_EQ(reader->open(), OpenStatus::Opened);
    return reader;
}

QString shownTime(const LogEntry& entry)
{
    EXPECT_EQ(entry.frame.receiveTime.seconds, ReceiveTime::kStampIsTime);
    return QDateTime::fromMSecsSinceEpoch(entry.frame.timeStamp).toString("hh:mm:ss.zzz");
}

TEST(LogReader, ReadsCsvRowsAndSkipsWhatIsNoFrame)
{
    const QString path = csv("0,12:00:00:000,,0x00000123,0,0,0,2,11 22 \r\n" + kErrorRow +
                             "\n \r\n"
                             "1,5,name:,1AB,0,1,1,0,\n"
                             "0,5,,0x7,3,0,0,4,1 2 3\n"
                             "0,5,,0x8,2,0,0,1,11 22 33\n"
                             "0,5,,0x9,0,0,0,200,0102030405060708090a\n"
                             "0,5,,,0,0,0,1,11\n"
                             "0,5,,0xZZ,0,0,0,1,11\n"
                             "0,5,,0x1,0,0,0,,11\n"
                             "0,5,,0xA,0,0,0,1,55");
    EXPECT_EQ(contents(path),
              (QStringList{"123 0 1122", "600001AB 0 ", "7 3 01230000", "8 2 11", "9 0 0102030405060708", "A 0 55"}));
}

TEST(LogReader, ReadsAnyOtherCsvByItsFrameColumns)
{
    // Columns 0, 2 and 4 are not read: here 0 numbers the rows.
    const QString path = csv("1,13:05:07:250,x,0x18FEF100,0,0,1,8,11 22 33 44 55 66 77 88\n"
                             "2,100,,123,0,0,0,12,01 02 03 04 05 06 07 08 09 0A 0B 0C\n"
                             "3,no time,,7,9,1,0,0,,a tenth field\n"
                             "\n"
                             "4,5,,0xZZ,0,0,0,1,11\n"
                             "5,5,,8,0,0,0,65,11\n"
                             "6,5,,9,0,0,0,1\n"
                             "7,5,,20000000,0,0,0,1,11\n"
                             "8,5,,A,0,0,0,,11\n"
                             "9,5,,B,0,256,257,1,BB");
    std::uint64_t unreadable = 0;
    const std::vector<LogEntry> entries = readFrameColumns(path, unreadable);
    EXPECT_EQ(contents(entries), (QStringList{"58FEF100 0 1122334455667788", "123 2 0102030405060708090a0b0c",
                                              "20000007 0 ", "4000000B 0 bb"}));
    EXPECT_EQ(unreadable, 5u);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].time->value, 47'107'250ms);
    EXPECT_EQ(entries[1].time->value, 100ms);
    EXPECT_TRUE(entries[2].csvTimeUnreadable);
    EXPECT_EQ(entries[3].time->value, 5ms);

    EXPECT_EQ(readFrameColumns(testkit::writeFile("empty.csv", ""), unreadable).size(), 0u);
}

TEST(LogReader, ReadsTheRecordersOwnCsvAsRecordedInEitherLanguage)
{
    const QByteArray rows = kErrorRow + "0,5,,0x9,0,0,0,12,01 02 03 04 05 06 07 08 09 0A 0B 0C\n";
    std::uint64_t unreadable = 0;
    for (const auto language : {os::Language::English, os::Language::Chinese}) {
        os::setLanguage(language);
        for (const LogDialect dialect : {LogDialect::Recording, LogDialect::SavedBuffer}) {
            QFile file(testkit::path("own.csv"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const auto writer = LogWriter::create(LogFormat::Csv, file, dialect, {});
            ASSERT_TRUE(writer->begin({}) && writer->finish() && file.write(rows) == rows.size() && file.flush());
            EXPECT_EQ(contents(readFrameColumns(file.fileName(), unreadable)), QStringList{"9 0 0102030405060708"});
            EXPECT_EQ(unreadable, 0u);
        }
    }
    os::setLanguage(os::Language::English);

    EXPECT_EQ(contents(readFrameColumns(csv(rows), unreadable)), QStringList{"9 2 0102030405060708090a0b0c"});
    EXPECT_EQ(unreadable, 1u);
}

TEST(LogReader, ReadsAscLinesAndSkipsWhatIsNoFrame)
{
    const QString path = asc("0.000000\t1\t123\tRx\td\t2\t11 22 33 00 00 00 00 00\r\n"
                             "   0.5 1\t\t1ABx Rx r 0\n"
                             "\n// 1 123 Rx d 1 00\nBegin Triggerblock Tue Dec 15\n0.6 1 123 Rx d\n0.7 1 ErrorFrame\n"
                             "1.0\tCANFD\t1\tTx\t18FEF100x\t\t1\t0\t\t\t2\t2\tAA BB \n"
                             "1.1 CANFD 1 Rx 7 0 0 0 0\n"
                             "End Triggerblock\n"
                             "2.0 1 456 Rx d 1 01\n");
    EXPECT_EQ(contents(path), (QStringList{"123 0 1122", "600001AB 0 ", "58FEF100 3 aabb", "7 2 "}));

    const auto reader = opened(path);
    reader->readPastEndOfBlock();
    LogEntry entry;
    std::uint32_t last = 0;
    while (reader->next(entry) == ReadStatus::Frame)
        last = entry.frame.idWord;
    EXPECT_EQ(last, 0x456u);

    // A classic frame whose length the adapter gave above 8 is recorded with that length and eight bytes.
    EXPECT_EQ(contents(asc("0.000000\t1\t123\tRx\td\t12\t01 02 03 04 05 06 07 08\n")),
              QStringList{"123 0 0102030405060708"});
}

TEST(LogReader, ReadsBlfMessages)
{
    using namespace binlog;
    {
        const OwnedHandle file(BLCreateFile("log.blf", GENERIC_WRITE));
        BLWriteObject(file.get(), AppTrigger{});
        BLWriteObject(file.get(), CanMessage{{.timeStamp = 86'400'000'123'000}, 1, 0, 2, 0x98FEF100, {1, 2, 3}});
        BLWriteObject(file.get(), CanMessage{{}, 1, 0x81, 15, 0x1});
        BLWriteObject(file.get(), AppText{.text = "x"});
        BLWriteObject(file.get(), CanFdMessage64{{}, 1, 1, 1, 0x2, 0x1000, 0, {7, 8}});
        BLWriteObject(file.get(), CanFdMessage64{{}, 1, 15, 255, 0x3, 0x3000});
    }
    EXPECT_EQ(contents("log.blf"),
              (QStringList{"58FEF100 0 0102", "20000001 0 0000000000000000", "2 2 07", "3 3 " + QString(128, '0')}));
    EXPECT_EQ(readLog("log.blf").at(0).time->value, 24h + 123us);
}

TEST(LogReader, TellsWhyItStops)
{
    EXPECT_FALSE(LogReader::create("log.txt"));
    EXPECT_FALSE(TextLogReader::create("log.blf"));
    for (const char* name : {"none.csv", "none.asc", "none.blf"})
        EXPECT_EQ(LogReader::create(name)->open(), OpenStatus::CannotOpen);
    for (const char* content : {"", "1,2,3,4,5,6,7,8\n"})
        EXPECT_EQ(LogReader::create(testkit::writeFile("a.csv", content))->open(), OpenStatus::BadHeader);

    const auto reader =
        opened(csv(row("1", 1) + "0,1,a,b,2,0,0,0,1,11\n" + QByteArray(400'000, ',') + "\n" + row("1", 2)));
    LogEntry entry;
    for (int pass = 0; pass < 2; ++pass, reader->open()) {
        for (const ReadStatus status :
             {ReadStatus::Frame, ReadStatus::BadRow, ReadStatus::BadRow, ReadStatus::Frame, ReadStatus::End})
            EXPECT_EQ(reader->next(entry), status);
    }
}

TEST(LogReader, TakesTheBaseOfStampsFromTheHeader)
{
    EXPECT_EQ(readLog(csv(row("1000", 1))).at(0).time->value, 1000us);
    const LogEntry entry = readLog(csv(row("1000", 1), "ID(HEX)")).at(0);
    EXPECT_EQ(entry.time, (LogTime{LogTime::Clock::DeviceStamp, 4096us}));
    EXPECT_EQ(entry.frame.timeStamp, 4096u);
    EXPECT_EQ(entry.frame.receiveTime.seconds, ReceiveTime::kNoTime);
}

TEST(LogReader, GivesReplayedFramesTheirTimeOfDay)
{
    EXPECT_EQ(shownTime(readLog(csv(row("13:05:07:250", 1))).at(0)), "13:05:07.250");
    EXPECT_EQ(shownTime(readLog(csv(row("13:05:07.250", 1))).at(0)), "13:05:07.250");
    EXPECT_EQ(shownTime(readLog(csv(row("3:5:7:25", 1))).at(0)), "03:05:07.025");
    for (const char* time : {"3:5:7.25", "3:5:7", "3::7:250", "24:00:00:000", "3:5:7:2500", ""})
        EXPECT_TRUE(readLog(csv(row(time, 1))).at(0).csvTimeUnreadable) << time;
    EXPECT_FALSE(readLog(csv(row("0", 1))).at(0).csvTimeUnreadable);
    const std::pair<const char*, const char*> starts[] = {
        {"1:5:9 AM", "01:05:09.251"},  {"02:05:09 PM", "14:05:09.251"}, {"12:0:0 PM", "12:00:00.251"},
        {"12:0:1 AM", "00:00:01.251"}, {"14:05:09 PM", "14:05:09.251"}, {"noon", "00:00:00.251"}};
    for (const auto& [clock, shown] : starts)
        EXPECT_EQ(shownTime(readLog(asc("0.251000 1 1 Rx d 0\n", clock)).at(0)), shown);
    EXPECT_EQ(readLog(asc("360000.001001 1 1 Rx d 0\n")).at(0).time->value, 100h + 1001us);
}

TEST(LogReader, ReadsAscTimesToTheMicrosecond)
{
    const std::pair<const char*, std::chrono::microseconds> times[] = {
        {"7", 7s},          {"0.5", 500ms},        {"999999999.999999", 999'999'999'999'999us},
        {"1.", 1s},         {".25", 250ms},        {"0.1234565", 123'457us},
        {"2.5e-3", 2500us}, {"-0.000250", -250us}, {"0000000000012.000001", 12'000'001us},
    };
    for (const auto& [text, time] : times)
        EXPECT_EQ(readLog(asc(text + QByteArray(" 1 1 Rx d 0\n"))).at(0).time->value, time) << text;
    for (const char* text : {"1.2.3", "1,5", "0x10", "1.5s", "4000000000", "nan"})
        EXPECT_EQ(readLog(asc(text + QByteArray(" 1 1 Rx d 0\n"))).size(), 0u) << text;
}

TEST(LogReader, GapsIgnoreBackwardTimesSentRowsAndChangesOfClock)
{
    QByteArray rows;
    for (const char* time : {"0", "5000", "0", "7500", "6000", "6001", "12:00:00:000", "12:61:00:000", "12:00:01:500"})
        rows += row(time, 1);
    GapTimer timer;
    std::vector<std::int64_t> gaps;
    for (const LogEntry& entry : readLog(csv(rows)))
        gaps.push_back(timer.gapBefore(entry.time).count());
    EXPECT_EQ(gaps, (std::vector<std::int64_t>{0, 0, 0, 2500, 0, 1, 0, 0, 1'500'000}));
}

TEST(LogReader, StepsBackAndForthOverErrorRows)
{
    constexpr int kCount = 9000; // several read windows
    QByteArray rows = kErrorRow;
    for (int id = 0; id < kCount; ++id)
        rows += row("1", id) + (id % 3 == 0 ? kErrorRow + "\n" : "");
    const QString path = csv(rows);
    const std::vector<LogEntry> entries = readLog(path);
    ASSERT_EQ(entries.size(), std::size_t{kCount});
    EXPECT_EQ(entries[1].position.line, 4);

    const auto reader = opened(path);
    LogEntry entry = entries.back();
    EXPECT_EQ(reader->frameAfter(entries.back().position, entry), ReadStatus::End);
    entry = entries.back();
    for (int id = kCount - 2; id >= 0; --id) {
        ASSERT_EQ(reader->frameBefore(entry.position, entry), ReadStatus::Frame);
        ASSERT_EQ(entry.position, entries[id].position);
        ASSERT_EQ(entry.frame, entries[id].frame);
    }
    ASSERT_EQ(reader->next(entry), ReadStatus::Frame);
    EXPECT_EQ(entry.frame.idWord, 1u);
    ASSERT_EQ(reader->frameAfter(entry.position, entry), ReadStatus::Frame);
    EXPECT_EQ(entry.position, entries[2].position);
    EXPECT_EQ(reader->frameBefore(entries[0].position, entry), ReadStatus::End);
}

TEST(LogReader, FindsTheLineOfAStartTime)
{
    QByteArray rows = kErrorRow + row("0", 0x99);
    for (int id = 0; id < 25; ++id)
        rows += row(QByteArray::number(7'000'000 + id * 100'000), id) + (id == 3 ? row("5", 0x99) + kErrorRow : "");
    const auto reader = opened(csv(rows));
    LogEntry entry;
    EXPECT_EQ(reader->countLinesToTime(1).line, 14);
    ASSERT_EQ(reader->next(entry), ReadStatus::Frame);
    EXPECT_EQ(entry.frame.idWord, 10u);
    EXPECT_EQ(reader->countLinesToTime(60).line, 28);
    EXPECT_EQ(reader->countLinesToTime(0).line, 0);
}

TEST(LogReader, ScansForDurationAndLastFrame)
{
    const auto scan = [](const QString& path) {
        const auto span = opened(path)->scan();
        return span ? QString("line %1, %2 s").arg(span->lastLine).arg(span->seconds) : "nothing";
    };
    EXPECT_EQ(scan(csv(kErrorRow + row("10:00:00:000", 1) + row("10:01:30:500", 1) + kErrorRow + "\n")),
              "line 2, 90 s");
    EXPECT_EQ(scan(csv(row("1", 1) + row("5F5E101", 1) + row("0", 1), "ID(HEX)")), "line 2, 100 s");
    EXPECT_EQ(scan(csv(row("23:59:00:000", 1) + row("00:01:00:000", 1))), "line 1, 0 s");
    EXPECT_EQ(scan(csv(row("0", 1) + row("0", 1))), "line 1, 0 s");
    EXPECT_EQ(scan(csv(kErrorRow)), "nothing");
    EXPECT_EQ(scan(asc("1.5 1 1 Rx d 0\n2 1 1 Rx d 0\n3.4 1 1 Rx d 0\nEnd Triggerblock\n")), "line 2, 1 s");
    EXPECT_EQ(scan(asc("1.5 1 1 Rx d 0")), "line 0, 0 s");
}

TEST(LogReader, ACutOffLogGivesOnlyTrueFrames)
{
    const auto frames = testkit::mixedFrames(12);
    for (const char* name : {"cut.csv", "cut.asc", "cut.blf"}) {
        ASSERT_EQ(saveFrames(*Recorder::holdForSave(name), frames, {}), SaveStatus::Saved);
        const QByteArray bytes = testkit::readFile(name);
        const QStringList whole = contents(name);
        for (int size = 0; size < bytes.size(); ++size) {
            const QStringList part = contents(testkit::writeFile(name, bytes.left(size)));
            ASSERT_EQ(part, whole.mid(0, part.size())) << name << " cut at " << size;
        }
    }
}

TEST(LogReader, SurvivesDamagedText)
{
    const auto frames = testkit::mixedFrames(6);
    testkit::Mutator mutator(1);
    for (const char* name : {"bad.csv", "bad.asc"}) {
        ASSERT_EQ(saveFrames(*Recorder::holdForSave(name), frames, {}), SaveStatus::Saved);
        const std::string bytes = testkit::readFile(name).toStdString();
        for (int round = 0; round < 1000; ++round) {
            contents(testkit::writeFile(name, QByteArray::fromStdString(mutator.mutate(bytes))));
            if (const auto reader = TextLogReader::create(name); reader->open() == OpenStatus::Opened) {
                reader->scan();
                reader->countLinesToTime(1);
            }
        }
    }
}

} // namespace

namespace {

/// "milliseconds since the first frame, identifier, marks (extended, remote, CAN FD, bit-rate switch), length, data"
/// of each frame as python-can reads the log. Its ASC reader keeps the CAN FD mark of a remote frame, and marks a CAN
/// FD frame without data remote. It keeps the standard mark of a number that only an extended frame can carry.
QStringList judgedFrames(const QString& path)
{
    QStringList frames;
    for (const QString& line : QString(testkit::runPythonCan({"dump", path})).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ');
        QString marks = parts[2].left(4);
        if (parts[1].toUInt(nullptr, 16) > kMaxStandardId)
            marks[0] = '1';
        // CAN FD has no remote frames: one with a DLC is a classic remote frame, one without a CAN FD data frame.
        if (marks[2] == '1' && marks[1] == '1' && parts[4] != "0")
            marks[2] = marks[3] = '0';
        else if (marks[2] == '1')
            marks[1] = '0';
        frames << QStringList{parts[0], parts[1], marks, parts[4], parts.value(5)}.join(' ');
    }
    return frames;
}

/// The same of the frames that we read.
QStringList ourFrames(const std::vector<LogEntry>& entries)
{
    QStringList frames;
    for (const LogEntry& entry : entries) {
        const Ovix_CANFD_Data& frame = entry.frame;
        const auto elapsed = std::chrono::round<std::chrono::milliseconds>(entry.time->value - entries[0].time->value);
        const QByteArray data(reinterpret_cast<const char*>(frame.data.data()), frame.isRemote() ? 0 : frame.length);
        frames << QString::asprintf("%lld %X %d%d%d%d %d ", static_cast<long long>(elapsed.count()), frame.id(),
                                    frame.isExtended(), frame.isRemote(), frame.kind() != ovix::KindClassic,
                                    frame.kind() == ovix::KindFdBrs, frame.length) +
                      data.toHex();
    }
    return frames;
}

/// Lines of other writers, each in a log of its own, and the frame that it gives; "-" where it gives none, and
/// "unreadable" where it looks like a frame that cannot be read.
TEST(LogReader, ReadsTheAscLinesOfOtherWriters)
{
    const QString bytes64 = [] {
        QString text;
        for (int byte = 0; byte < 64; ++byte)
            text += QString::asprintf("%02X ", byte);
        return text;
    }();
    const QString hex64 = QByteArray::fromHex(bytes64.toLatin1()).toHex();
    const std::pair<QString, QString> lines[] = {
        {"  17.876708 1  6F9             Rx   d 8 05 0C 00 00 00 00 00 00  Length = 240015 BitCount = 124 ID = 1785",
         "6F9 0 050c000000000000"},
        {"30.005071 CANFD   3 Rx        30a  Generic_Name_12                  1 1 8  8 01 02 03 04 05 06 07 08   "
         "102203  133   303000 e0006659 46500250 4b140250 20011736 2001040d",
         "30A 3 0102030405060708"},
        {" 1.500000 CANFD   3 Rx        30A                                   1 0 9 12 00 01 02 03 04 05 06 07 08 "
         "09 0A 0B        0    0     3000        0        0        0        0        0",
         "30A 3 000102030405060708090a0b"},
        {" 2.000000 CANFD   1 Tx    1ABCDEx                                   0 1 f 64 " + bytes64 +
             "       0    0     5000        0        0        0        0        0",
         "401ABCDE 2 " + hex64},
        {" 1.000000 1  100             Rx   r 4 ", "20000100 0 00000000"},
        {"2.510001 2 100 Tx r", "20000100 0 "},
        {"2.584921 4 300 Rx r 8 Length = 0 BitCount = 0 ID = 768", "20000300 0 0000000000000000"},
        {"2.6 1 123 Rx d D 55 AA 01 02 03 04 05 06", "123 0 55aa010203040506"},
        {"2.8\t1\t1ABx\tRx\td\t2\t55\t66\t77", "400001AB 0 5566"},
        {"0.015991 CAN 1 Status:chip status error passive - TxErr: 132 RxErr: 0", "-"},
        {"1.015991 1  Statistic: D 0 R 0 XD 0 XR 0 E 0 O 0 B 0.00%", "-"},
        {"2.501000 1 ErrorFrame", "-"},
        {"2.502000 CANFD 1 Rx ErrorFrame 1 0 8 8 00 00 00 00 00 00 00 00", "-"},
        {"3.297743 1  J1939TP FEE3p 6 0 0 - Rx d 23 A0 0F A6 60 3B D1 40 1F DE 80 25 DF C0 2B E1 00 4B FF", "-"},
        {"   0.000000 Start of measurement", "-"},
        {"Begin Triggerblock Mon Dec 28 11:48:35.907 PM 2026", "-"},
        {"End TriggerBlock", "-"},
        {"2.7 1 123 TxRq d 1 55", "-"},
        {"3.0 1 123 Rx d 3 01 02", "unreadable"},
        {"3.1 1 123 Rx d 2 01 XYZ", "unreadable"},
        {"3.2 1 123 Rx x 2 01 02", "unreadable"},
        {"3.3 1 123 Rx d 12 01 02", "unreadable"},
        {"3.4 1 123 Up d 1 01", "unreadable"},
        {"3.5 1 20000000x Rx d 1 01", "unreadable"},
        {"3.6 CANFD 1 Rx 123 1 0 f 65 " + bytes64 + "00", "unreadable"},
        {"3.7 CANFD 1 Rx 123 Name 2 0 1 1 01", "unreadable"},
        {"3.8 1  EngineData      Rx   d 8 01 02 03 04 05 06 07 08", "unreadable"},
        {"3.9 1  ErrorFrame      ECC: 10100010", "-"},
        // A frame whose time cannot be read or held is told; lines that are no frames are not, whatever their time.
        {"10000000000.000000 1  123             Rx   d 8 11 22 33 44 55 66 77 88", "unreadable"},
        {"4000000000 CANFD 1 Rx 123 1 0 1 1 01", "unreadable"},
        {"1,5 1 123 Rx d 1 01", "unreadable"},
        {"-1e400 1 123 Rx d 0", "unreadable"},
        {"10000000000.000000 1 123 Rx d 3 01 02", "unreadable"},
        {"10000000000.000000 CAN 1 Status:chip status error passive - TxErr: 132 RxErr: 0", "-"},
        {"10000000000.000000 1  Statistic: D 0 R 0 XD 0 XR 0 E 0 O 0 B 0.00%", "-"},
        {"10000000000.000000 1 ErrorFrame", "-"},
        {"10000000000.000000 Start of measurement", "-"},
        {"10000000000.000000 1 123 TxRq d 1 55", "-"},
        {"// 1 123 Rx d 1 00", "-"},
        {"nan 1 123 Rx d 1 00", "-"},
        // CAN FD has no remote frames: a line without data but with a DLC holds a classic remote frame.
        {"30.300981 CANFD   3 Tx     50005x                                0 1 5 0 140000 73 200050 7a60 46500250 "
         "460a0250 20011736 20010205",
         "60050005 0 0000000000"},
        {"4.0 CANFD 1 Rx 123 1 0 c 0    0    0     3000        0        0        0", "20000123 0 0000000000000000"},
        {"4.1 CANFD 1 Rx 124 Name 1 0 0 0    0    0     3000        0        0        0", "124 3 "},
        {"4.2\tCANFD\t1\tRx\t125\t\t0\t0\t\t\t0\t0\t", "125 2 "},
        // A DLC of more than one digit, as our own lines give it, tells a remote frame just as well.
        {"4.3 CANFD 1 Rx 126 1 0 08 0    0    0     3000        0        0        0", "20000126 0 0000000000000000"},
        {"4.4 CANFD 1 Rx 127 1 0 10 0    0    0     3000        0        0        0", "20000127 0 0000000000000000"},
        {"4.5 CANFD 1 Rx 128 1 0 00 0    0    0     3000        0        0        0", "128 3 "},
    };
    for (const auto& [line, frame] : lines) {
        const QString path = asc(line.toLatin1() + "\n");
        const QStringList frames = contents(path);
        const auto reader = opened(path);
        LogEntry entry;
        while (reader->next(entry) == ReadStatus::Frame) {
        }
        if (frame == "unreadable") {
            EXPECT_EQ(frames, QStringList()) << qPrintable(line);
            EXPECT_EQ(reader->unreadableLines(), 1u) << qPrintable(line);
        } else {
            EXPECT_EQ(frames, frame == "-" ? QStringList() : QStringList{frame}) << qPrintable(line);
            EXPECT_EQ(reader->unreadableLines(), 0u) << qPrintable(line);
        }
    }
}

TEST(LogReader, ReadsTheLogsOfPythonCanAsItDoes)
{
    // Classic, extended, remote and CAN FD frames with and without BRS and ESI, error frames, both directions, four
    // channels, and frames on equal stamps.
    const QString theirs[] = {testkit::path("theirs.asc"), testkit::path("theirs.blf")};
    testkit::runPythonCan({"sample", "3000", theirs[0], theirs[1]});
    for (const QString& path : theirs) {
        const QStringList judged = judgedFrames(path);
        ASSERT_GT(judged.size(), 2500) << qPrintable(path);
        EXPECT_EQ(ourFrames(readLog(path)), judged) << qPrintable(path);
        const auto reader = LogReader::create(path);
        ASSERT_EQ(reader->open(), OpenStatus::Opened);
        LogEntry entry;
        while (reader->next(entry) == ReadStatus::Frame) {
        }
        EXPECT_EQ(reader->unreadableLines(), 0u) << qPrintable(path);
    }

    // Lines written by hand in the dialect of other tools, with their header.
    const QString bytes64 = [] {
        QString text;
        for (int byte = 0; byte < 64; ++byte)
            text += QString::asprintf("%02X ", byte);
        return text;
    }();
    const QString lines[] = {
        "date Tue Dec 15 01:05:09.000 pm 2026",
        "base hex  timestamps absolute",
        "internal events logged",
        "// version 9.0.0",
        "Begin Triggerblock Tue Dec 15 01:05:09.000 pm 2026",
        "   0.000000 Start of measurement",
        "   0.015991 CAN 1 Status:chip status error passive - TxErr: 132 RxErr: 0",
        "  17.876708 1  6F9             Rx   d 8 05 0C 00 00 00 00 00 00  Length = 240015 BitCount = 124 ID = 1785",
        "  18.005071 CANFD   3 Rx        30a  Generic_Name_12                  1 1 8  8 01 02 03 04 05 06 07 08   "
        "102203  133   303000 e0006659 46500250 4b140250 20011736 2001040d",
        "  18.015991 1  Statistic: D 0 R 0 XD 0 XR 0 E 0 O 0 B 0.00%",
        "  18.500000 CANFD   1 Tx    1ABCDEx                                   0 1 f 64 " + bytes64 +
            "       0    0     5000        0        0        0        0        0",
        "  18.501000 1  ErrorFrame",
        "  18.510001 2  100             Tx   r",
        "  18.584921 4  300             Rx   r 8  Length = 0 BitCount = 0 ID = 768",
        "  19.297743 1  J1939TP FEE3p 6 0 0 - Rx d 23 A0 0F A6 60 3B D1 40 1F DE 80 25 DF C0 2B E1 00 4B FF",
        "  19.8\t1\t1ABx\tRx\td\t2\t55\t66\t77",
        "  30.300981 CANFD   3 Tx     50005x                                0 1 5 0 140000 73 200050 7a60 46500250 "
        "460a0250 20011736 20010205",
        "  30.400000 CANFD   2 Rx        7FF                                   1 0 8  0        0    0     3000        0"
        "        0        0        0        0",
        "  30.500000 CANFD   2 Rx        7FE                                   1 0 0  0        0    0     3000        0"
        "        0        0        0        0",
        "End TriggerBlock",
    };
    const QString path =
        testkit::writeFile("hand.asc", QStringList(std::begin(lines), std::end(lines)).join('\n').toLatin1());
    EXPECT_EQ(judgedFrames(path).size(), 9);
    EXPECT_EQ(ourFrames(readLog(path)), judgedFrames(path));

    // A log may give its identifiers and bytes in decimal.
    QString decimal64;
    for (int byte = 0; byte < 64; ++byte)
        decimal64 += QString::number(byte * 4) + ' ';
    const QString decimal = testkit::writeFile(
        "decimal.asc",
        ("date Tue Dec 15 01:05:09.000 pm 2026\nbase dec  timestamps absolute\ninternal events logged\n"
         "   1.000000 1  291             Rx   d 8 5 12 0 0 0 0 0 255  Length = 240015 BitCount = 124 ID = 291\n"
         "   1.100000 CANFD   1 Rx        291                                   1 0 15 64 " +
         decimal64 +
         "       0    0     3000        0        0        0        0        0\n"
         "   1.200000 1  256x            Tx   d 2 10 20\n"
         "   1.300000 2  2047            Rx   r 3\n"
         "End TriggerBlock\n")
            .toLatin1());
    EXPECT_EQ(judgedFrames(decimal).size(), 4);
    EXPECT_EQ(ourFrames(readLog(decimal)), judgedFrames(decimal));
}

TEST(LogReader, AddsUpRelativeTimes)
{
    const auto log = [](const QByteArray& timestamps) {
        return testkit::writeFile(
            "relative.asc",
            "date Tue Dec 15 01:05:09.000 PM 2026\nbase hex  timestamps " + timestamps +
                "\ninternal events logged\n"
                "// version 9.0.0\n"
                "Begin Triggerblock Tue Dec 15 01:05:09.000 pm 2026\n"
                "   0.500000 Start of measurement\n"
                "   0.250000 CAN 1 Status:chip status error passive - TxErr: 132 RxErr: 0\n"
                "   1.000000 1  6F9             Rx   d 2 05 0C\n"
                "   0.250000 1  ErrorFrame\n"
                "   0.500000 1  6FA             Rx   d 1 05\n"
                "   0.125000 1  123             TxRq d 1 05\n"
                "   0.125000 1  123             Tx   d 1 05\n"
                "   0.001000 1  J1939TP FEE3p 6 0 0 - Rx d 23 A0 0F A6 60 3B D1 40 1F DE 80 25 DF C0 2B E1 00 4B FF\n"
                "   2.000000 CANFD   3 Rx        30a                                   1 0 8  8 01 02 03 04 05 06 07 "
                "08        0    0     3000        0        0        0        0        0\n"
                "End TriggerBlock\n");
    };
    const auto times = [](const std::vector<LogEntry>& entries) {
        std::vector<std::int64_t> values;
        for (const LogEntry& entry : entries)
            values.push_back(entry.time->value.count());
        return values;
    };
    const auto withoutTimes = [](const QStringList& frames) {
        QStringList rest;
        for (const QString& frame : frames)
            rest << frame.section(' ', 1);
        return rest;
    };

    // Each time is the sum of its own and those of every line with a time before it.
    const QString path = log("relative");
    const std::vector<LogEntry> entries = readLog(path);
    EXPECT_EQ(times(entries), (std::vector<std::int64_t>{1'750'000, 2'500'000, 2'750'000, 4'751'000}));
    EXPECT_EQ(shownTime(entries[0]), "13:05:10.750");
    EXPECT_EQ(shownTime(entries[3]), "13:05:13.751");
    // python-can, which reads every time as it stands, gives the same frames, and the transmit request as one more.
    QStringList judged = judgedFrames(path);
    ASSERT_EQ(judged.size(), 5);
    judged.removeAt(2);
    EXPECT_EQ(withoutTimes(ourFrames(entries)), withoutTimes(judged));

    // Stepping back and forth, skipping to a start time and scanning give the same sums.
    const auto reader = opened(path);
    LogEntry entry = entries.back();
    for (int index = 2; index >= 0; --index) {
        ASSERT_EQ(reader->frameBefore(entry.position, entry), ReadStatus::Frame);
        EXPECT_EQ(entry.position, entries[index].position);
        EXPECT_EQ(entry.time, entries[index].time);
        EXPECT_EQ(entry.frame, entries[index].frame);
    }
    ASSERT_EQ(reader->frameAfter(entries[1].position, entry), ReadStatus::Frame);
    EXPECT_EQ(entry.time, entries[2].time);
    EXPECT_EQ(reader->countLinesToTime(1).line, 8);
    ASSERT_EQ(reader->next(entry), ReadStatus::Frame);
    EXPECT_EQ(entry.time, entries[2].time);
    const auto span = reader->scan();
    ASSERT_TRUE(span);
    EXPECT_EQ(span->lastLine, 10);
    EXPECT_EQ(span->seconds, 3u);

    // Absolute times read as they stand.
    EXPECT_EQ(times(readLog(log("absolute"))), (std::vector<std::int64_t>{1'000'000, 500'000, 125'000, 2'000'000}));

    // The sums of a damaged log stay within bounds, however far it is read, scanned or stepped back.
    const QString huge = testkit::writeFile(
        "huge.asc", "base hex timestamps relative\n" + QByteArray("3999999999.999999 1 1 Rx d 0\n").repeated(3000));
    const std::vector<LogEntry> far = readLog(huge);
    ASSERT_EQ(far.size(), 3000u);
    EXPECT_EQ(far.back().time->value, kLongestLogTime);
    const auto hugeReader = opened(huge);
    EXPECT_TRUE(hugeReader->scan());
    entry = far.back();
    while (hugeReader->frameBefore(entry.position, entry) == ReadStatus::Frame)
        EXPECT_LE(std::chrono::abs(entry.time->value), kLongestLogTime);
}

TEST(LogReader, AShortHeaderLosesNoFrame)
{
    for (const QByteArray header : {"", "date Tue Dec 15 1:5:9 PM 2026\n", "date\nbase hex  timestamps absolute\n"}) {
        const QString path = testkit::writeFile("short.asc", header + "0.5 1 1 Rx d 1 AA\n0.6 1 2 Rx d 0\n");
        EXPECT_EQ(contents(path), (QStringList{"1 0 aa", "2 0 "})) << header.constData();
    }
    EXPECT_EQ(
        shownTime(readLog(testkit::writeFile("short.asc", "date Tue Dec 15 1:5:9 PM 2026\n0.5 1 1 Rx d 0\n")).at(0)),
        "13:05:09.500");
}

TEST(LogReader, CountsEachUnreadableLineOnce)
{
    const QString path = csv(row("1", 1) + "0,5,,0xZZ,0,0,0,1,11\n" + kErrorRow + "0,5,,0x1,0,0,0,,11\n" + row("1", 2));
    const auto reader = LogReader::create(path);
    LogEntry entry;
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_EQ(reader->open(), OpenStatus::Opened);
        int frames = 0;
        while (reader->next(entry) == ReadStatus::Frame)
            ++frames;
        EXPECT_EQ(frames, 2);
    }
    EXPECT_EQ(reader->unreadableLines(), 2u);
}

/// A BLF file made byte by byte: its header, then one stored container with the objects.
class HandMadeBlf
{
public:
    /// `body` follows the object's 32-byte header, whose time stamp counts nanoseconds.
    HandMadeBlf& object(std::uint32_t type, std::uint64_t stamp, const QByteArray& body)
    {
        const std::uint32_t size = 32 + body.size();
        m_objects += "LOBJ" + le(32, 2) + le(1, 2) + le(size, 4) + le(type, 4) + le(2, 4) + le(0, 4) + le(stamp, 8) +
                     body + QByteArray(size % 4, '\0');
        return *this;
    }

    QString write(const QString& name) const
    {
        const QByteArray header = "LOGG" + le(144, 4) + QByteArray(136, '\0');
        const QByteArray container = "LOBJ" + le(16, 2) + le(1, 2) + le(32 + m_objects.size(), 4) + le(10, 4) +
                                     le(0, 2) + QByteArray(6, '\0') + le(m_objects.size(), 4) + QByteArray(4, '\0');
        return testkit::writeFile(name, header + container + m_objects);
    }

    static QByteArray le(std::uint64_t value, int width)
    {
        QByteArray bytes;
        for (int i = 0; i < width; ++i)
            bytes += char(value >> 8 * i);
        return bytes;
    }

    /// Channel, flags, DLC, identifier, eight data bytes, frame length, bit count and three reserved bytes.
    static QByteArray canMessage2(int flags, int dlc, std::uint32_t id, const QByteArray& data)
    {
        return le(1, 2) + le(flags, 1) + le(dlc, 1) + le(id, 4) + data.leftJustified(8, '\0') + le(230'000, 4) +
               le(111, 1) + QByteArray(3, '\0');
    }

    /// Channel, DLC, valid bytes, transmit count, identifier, frame length, flags, 24 bytes of timing, bit count and
    /// the like, then the data.
    static QByteArray canFdMessage64(std::uint32_t flags, int dlc, std::uint32_t id, const QByteArray& data)
    {
        return le(1, 1) + le(dlc, 1) + le(data.size(), 1) + le(0, 1) + le(id, 4) + le(0, 4) + le(flags, 4) +
               QByteArray(24, '\0') + data.leftJustified(64, '\0');
    }

    /// Channel, flags, DLC, identifier, frame length, bit count, EDL/BRS/ESI, valid bytes, five reserved, data.
    static QByteArray canFdMessage(int fdFlags, int dlc, std::uint32_t id, const QByteArray& data, int stored = 64)
    {
        return le(2, 2) + le(0, 1) + le(dlc, 1) + le(id, 4) + le(0, 4) + le(0, 1) + le(fdFlags, 1) +
               le(data.size(), 1) + QByteArray(5, '\0') + data.leftJustified(stored, '\0');
    }

private:
    QByteArray m_objects;
};

TEST(LogReader, ReadsTheBlfMessagesOfOtherWriters)
{
    const QByteArray twelve = QByteArray::fromHex("000102030405060708090a0b");
    HandMadeBlf blf;
    blf.object(5, 0, QByteArray(24, '\0'))
        .object(86, 1'000'000, HandMadeBlf::canMessage2(0, 2, 0x123, "\x11\x22"))
        .object(86, 1'000'000, HandMadeBlf::canMessage2(0x81, 3, 0x80000456, ""))
        .object(73, 2'000'000, QByteArray(32, '\0'))
        .object(100, 2'500'000, HandMadeBlf::canFdMessage(3, 9, 0x30A, twelve))
        .object(100, 3'000'000, HandMadeBlf::canFdMessage(5, 15, 0x8001ABCD, QByteArray(64, '\x5A')))
        .object(100, 3'000'000, HandMadeBlf::canFdMessage(0, 8, 0x7, "\x01\x02\x03\x04\x05\x06\x07\x08"))
        // The CAN FD message with 64 data bytes may also carry a classic frame, data or remote.
        .object(101, 3'000'000, HandMadeBlf::canFdMessage64(0x0000, 8, 0x8, "\x01\x02\x03\x04\x05\x06\x07\x08"))
        .object(101, 3'000'000, HandMadeBlf::canFdMessage64(0x0010, 4, 0x9, ""))
        .object(101, 3'000'000, HandMadeBlf::canFdMessage64(0x1000, 9, 0xA, twelve));
    const QString path = blf.write("theirs.blf");
    EXPECT_EQ(contents(path), (QStringList{"123 0 1122", "60000456 0 000000", "30A 3 " + twelve.toHex(),
                                           "4001ABCD 2 " + QByteArray(64, '\x5A').toHex(), "7 0 0102030405060708",
                                           "8 0 0102030405060708", "20000009 0 00000000", "A 2 " + twelve.toHex()}));
    const auto entries = readLog(path);
    EXPECT_EQ(entries.at(0).time->value, 1ms);
    EXPECT_EQ(entries.at(2).time->value, 2500us);

    // python-can, the independent judge, reads the same frames from the same bytes.
    EXPECT_EQ(ourFrames(entries), judgedFrames(path));

    // A CAN FD message may hold only its valid data bytes. An object too short for its type is passed over and
    // counted; the frames behind it are read.
    blf.object(100, 3'100'000, HandMadeBlf::canFdMessage(1, 2, 0x8, "\xAA\xBB", 2))
        .object(86, 4'000'000, QByteArray(8, '\0'))
        .object(86, 5'000'000, HandMadeBlf::canMessage2(0, 1, 0x9, "\x99"));
    EXPECT_EQ(contents(blf.write("short.blf")).mid(8), (QStringList{"8 2 aabb", "9 0 99"}));
    const auto reader = LogReader::create(testkit::path("short.blf"));
    ASSERT_EQ(reader->open(), OpenStatus::Opened);
    LogEntry entry;
    int frames = 0;
    while (reader->next(entry) == ReadStatus::Frame)
        ++frames;
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(reader->unreadableLines(), 1u);
}

TEST(LogReader, SurvivesDamagedBlfMessagesOfOtherWriters)
{
    HandMadeBlf blf;
    for (std::uint32_t id = 0; id < 8; ++id) {
        blf.object(86, id, HandMadeBlf::canMessage2(0, 8, id, "\x01\x02"))
            .object(100, id, HandMadeBlf::canFdMessage(id % 4, 15, id, QByteArray(id * 8, '\x77'), id * 8))
            .object(101, id, HandMadeBlf::canFdMessage64(id % 2 ? 0x1000 : 0x10, 9, id, QByteArray(12, '\x66')));
    }
    const QByteArray contained = testkit::readFile(blf.write("damaged.blf"));
    // A file written without compression may hold its objects outside containers.
    constexpr int kFileHeader = 144, kContainerHeader = 32;
    const QByteArray loose = contained.left(kFileHeader) + contained.mid(kFileHeader + kContainerHeader);
    const QStringList whole = contents("damaged.blf");
    ASSERT_EQ(whole.size(), 24);
    ASSERT_EQ(contents(testkit::writeFile("damaged.blf", loose)), whole);

    testkit::Mutator mutator(2);
    for (const QByteArray& bytes : {contained, loose}) {
        // Cut anywhere, a log gives the frames before the cut; damaged anywhere, it ends.
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            const QStringList part = contents(testkit::writeFile("damaged.blf", bytes.left(size)));
            ASSERT_EQ(part, whole.mid(0, part.size())) << "cut at " << size;
        }
        for (int round = 0; round < 2000; ++round) {
            testkit::writeFile("damaged.blf", QByteArray::fromStdString(mutator.mutate(bytes.toStdString())));
            ASSERT_LE(readLog("damaged.blf").size(), 100u) << "round " << round;
        }
    }
}

TEST(LogReader, ANumberAboveTheStandardRangeIsAnExtendedFrame)
{
    // Up to 0x7FF a frame keeps the mark that its line, row or object gives.
    const QByteArray ascLines = "0.100000 1  18FEF100        Rx   d 8 11 22 33 44 55 66 77 88\n"
                                "0.200000 1  800             Tx   d 1 01\n"
                                "0.250000 1  801             Rx   r 2\n"
                                "0.300000 1  7FF             Rx   d 1 02\n"
                                "0.350000 1  7FFx            Rx   d 1 03\n"
                                "0.400000 CANFD   1 Rx        18FEF102     1 0 8  8 11 c2 03 04 05 06 07 08   "
                                "   0    0     3000        0        0        0        0        0\n"
                                "0.500000 CANFD   1 Rx        7FF          0 0 1  1 04\n"
                                "0.600000 CANFD   1 Rx        5x           0 0 1  1 05\n";
    const QStringList ascFrames{
        "58FEF100 0 1122334455667788", "40000800 0 01", "60000801 0 0000", "7FF 0 02", "400007FF 0 03",
        "58FEF102 3 11c2030405060708", "7FF 2 04",      "40000005 2 05"};
    const QString ascPath = testkit::writeFile("long.asc", "date Tue Dec 15 01:05:09.000 pm 2026\nbase hex  timestamps "
                                                           "absolute\ninternal events logged\n// version 9.0.0\n" +
                                                               ascLines);
    EXPECT_EQ(contents(ascPath), ascFrames);

    // The CSV rows of the recorder's columns, and of the frame columns of any other CSV.
    const QByteArray rows = "1,10:00:00:100,,0x18FEF100,0,0,0,8,11 22 33 44 55 66 77 88\n"
                            "1,10:00:00:200,,0x800,2,0,0,1,01\n"
                            "1,10:00:00:250,,0x801,0,1,0,0,\n"
                            "1,10:00:00:300,,0x7FF,0,0,0,1,02\n"
                            "1,10:00:00:350,,0x7FF,0,0,1,1,03\n";
    EXPECT_EQ(contents(csv(rows)), (QStringList{"58FEF100 0 1122334455667788", "40000800 2 01", "60000801 0 ",
                                                "7FF 0 02", "400007FF 0 03"}));
    std::uint64_t unreadable = 0;
    EXPECT_EQ(
        contents(readFrameColumns(csv(rows), unreadable)),
        (QStringList{"58FEF100 0 1122334455667788", "40000800 0 01", "60000801 0 ", "7FF 0 02", "400007FF 0 03"}));
    EXPECT_EQ(unreadable, 0u);

    using namespace binlog;
    {
        const OwnedHandle file(BLCreateFile("long.blf", GENERIC_WRITE));
        BLWriteObject(file.get(), CanMessage{{.timeStamp = 100'000'000}, 1, 0, 1, 0x18FEF100, {1}});
        BLWriteObject(file.get(), CanMessage{{.timeStamp = 200'000'000}, 1, 0, 1, 0x7FF, {2}});
        BLWriteObject(file.get(), CanMessage{{.timeStamp = 300'000'000}, 1, 0, 1, 0x800007FF, {3}});
        BLWriteObject(file.get(), CanFdMessage64{{.timeStamp = 400'000'000}, 1, 1, 1, 0x800, 0x1000, 0, {4}});
    }
    EXPECT_EQ(contents("long.blf"), (QStringList{"58FEF100 0 01", "7FF 0 02", "400007FF 0 03", "40000800 2 04"}));

    // The judge gives the same frames, once a number that only an extended frame can carry is taken as one.
    for (const QString& path : {ascPath, testkit::path("long.blf")})
        EXPECT_EQ(ourFrames(readLog(path)), judgedFrames(path)) << qPrintable(path);
}

} // namespace
