#include "tarvelon/logs/writing/csvwriter.h"

#include "tarvelon/core/datahub.h"
#include "tarvelon/logs/writing/framefields.h"
#include "tarvelon/logs/writing/frametime.h"

#include <QDateTime>
#include <QFileDevice>

CsvWriter::CsvWriter(QFileDevice& file, LogDialect dialect, const LogSource& source)
    : LogWriter(dialect, source), m_out(file)
{
}

bool CsvWriter::begin(const QDateTime&)
{
    writeHeadings();
    m_out.endLine();
    return m_out.isGood();
}

bool CsvWriter::write(FrameSpan frames)
{
    const NameMap names = DataHub::instance().nameMap.get();
    for (const Ovix_CANFD_Data& frame : frames) {
        if (isErrorFrame(frame))
            writeErrorRow(frame);
        else
            writeDataRow(frame, names, isRecording() ? StampBase::Decimal : StampBase::Hexadecimal);
        m_out.endLine();
    }
    return m_out.isGood();
}

bool CsvWriter::isFull() const
{
    // A spreadsheet holds not many more.
    constexpr std::uint64_t kRowsPerFile = 1'000'000;
    return m_dataRows > kRowsPerFile;
}

bool CsvWriter::writeClassified(std::span<const ClassifiedEntry> entries)
{
    writeHeadings();
    for (const QString& heading : {tr("Count"), tr("Interval(ms)")}) {
        m_out << ',';
        writeText(heading);
    }
    m_out.endLine();

    const NameMap names = DataHub::instance().nameMap.get();
    for (const ClassifiedEntry& entry : entries) {
        if (isErrorFrame(entry.lastFrame)) {
            writeErrorRow(entry.lastFrame);
        } else {
            writeDataRow(entry.lastFrame, names, StampBase::Decimal, entry.count != 0 || source().deviceStamps);
            m_out << ',';
            m_out.decimal(entry.count) << ',' << QString::number(entry.period()).toStdString();
        }
        m_out.endLine();
    }
    return m_out.flush();
}

void CsvWriter::writeHeadings()
{
    const QString headings[] = {
        tr("Direction") + "(0:" + tr("Rx ") + "1:" + tr("Tx ") + "2:" + tr("Error") + ')',
        tr("Time"),
        tr("Name"),
        isRecording() ? "ID" : kCsvHexStampsHeading.data(),
        tr("CAN type") + "(0:CAN 2:CANFD 3:" + tr("FD BRS") + ')',
        tr("Frame format") + "(0:" + tr("Data frame ") + "1:" + tr("Remote frame") + ')',
        tr("Frame type") + "(0:" + tr("Standard frame ") + "1:" + tr("Extend frame") + ')',
        tr("Length"),
    };
    for (const QString& heading : headings) {
        writeText(heading);
        m_out << ',';
    }
    writeText(tr("Data"));
}

void CsvWriter::writeErrorRow(const Ovix_CANFD_Data& frame)
{
    m_out.decimal(kCsvErrorDirection) << ',';
    m_out.decimal(frame.timeStamp) << ",,,,,,,";
    writeText(errorFrameText(frame.data, source().statusLayout));
}

void CsvWriter::writeDataRow(const Ovix_CANFD_Data& frame, const NameMap& names, StampBase base, bool withTime)
{
    ++m_dataRows;
    m_out.flag(frame.isSent()) << ',';
    if (withTime)
        writeTime(frame, base);
    m_out << ',';
    writeName(frame, names);
    m_out << ",0x";
    m_out.upperHex(frame.id(), 8) << ',';
    m_out.decimal(frame.kind()) << ',';
    m_out.flag(frame.isRemote()) << ',';
    m_out.flag(frame.isExtended()) << ',';
    m_out.decimal(frame.length) << ',';
    m_out.bytes(frame.bytes());
}

void CsvWriter::writeTime(const Ovix_CANFD_Data& frame, StampBase base)
{
    // A replayed frame has only the one kind of time that its log gave it.
    const auto time = wallClockOf(frame);
    if (time && (!source().deviceStamps || frame.receiveTime.seconds == ReceiveTime::kStampIsTime)) {
        m_latestTime = isRecording() ? std::max(m_latestTime, *time) : *time;
        writeTimeOfDay(m_latestTime);
    } else if (base == StampBase::Hexadecimal) {
        m_out.lowerHex(frame.timeStamp);
    } else {
        m_out.decimal(frame.timeStamp);
    }
}

void CsvWriter::writeTimeOfDay(std::int64_t epochMilliseconds)
{
    const std::chrono::milliseconds time(epochMilliseconds);
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    if (second.count() != m_clockSecond) {
        m_clockSecond = second.count();
        const QTime clock = QDateTime::fromSecsSinceEpoch(m_clockSecond).time();
        m_clockText = QString::asprintf("%02d:%02d:%02d:", clock.hour(), clock.minute(), clock.second()).toStdString();
    }
    (m_out << m_clockText).decimal((time - second).count(), 3);
}

void CsvWriter::writeName(const Ovix_CANFD_Data& frame, const NameMap& names)
{
    const auto entry = names.constFind(frame.id());
    if (entry == names.cend()) {
        m_out << (isRecording() ? "" : " ");
        return;
    }
    writeText(IdentifierLabel::fromMapValue(*entry).name);
    if (isRecording())
        m_out << ':';
}

void CsvWriter::writeText(QString text)
{
    // Readers know no quoting.
    for (const char separator : {',', '\r', '\n'})
        text.replace(separator, ' ');
    m_out << text.toStdString();
}
