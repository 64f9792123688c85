#include "platform/binlog/binlog.h"
#include "tarvelon/logs/savebuffer.h"
#include "testing/kit/mutator.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/qtkit.h"

#include <QDateTime>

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
QStringList contents(const QString& path)
{
    QStringList texts;
    for (const LogEntry& entry : readLog(path)) {
        const Ovix_CANFD_Data& frame = entry.frame;
        const QByteArray data(reinterpret_cast<const char*>(frame.data.data()), frame.length);
        EXPECT_EQ(std::count(frame.data.begin() + frame.length, frame.data.end(), 0), 64 - frame.length);
        texts << QString::asprintf("%X %d %s", frame.idWord, frame.flags, data.toHex().constData());
    }
    return texts;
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
        ASSERT_EQ(saveFrames(name, frames, {}), SaveStatus::Saved);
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
        ASSERT_EQ(saveFrames(name, frames, {}), SaveStatus::Saved);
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
