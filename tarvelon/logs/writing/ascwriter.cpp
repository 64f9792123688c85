#include "tarvelon/logs/writing/ascwriter.h"

#include "tarvelon/logs/writing/framefields.h"

#include <QDateTime>
#include <QFileDevice>
#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(ascTimes, "tarvel.logs.asc", QtInfoMsg)

AscWriter::AscWriter(QFileDevice& file, LogDialect dialect, const LogSource& source)
    : LogWriter(dialect, source), m_out(file), m_clock(dialect)
{
}

bool AscWriter::begin(const QDateTime& start)
{
    const QString pattern = isRecording() ? "ddd MMM dd h:m:s AP yyyy" : "ddd MMM dd hh:mm:ss AP yyyy";
    m_out << "date " << QLocale(QLocale::English).toString(start, pattern).toStdString() << "\t\n"
          << "base hex timestamps absolute\t\n"
          << "//version 11.0.0\t\n";
    return m_out.isGood();
}

bool AscWriter::write(FrameSpan frames)
{
    for (const Ovix_CANFD_Data& frame : frames) {
        if (isErrorFrame(frame))
            continue;
        const std::uint64_t milliseconds = m_clock.advance(frame);
        if (!isRecording())
            qCDebug(ascTimes) << QString::number(milliseconds / 1000.0, 'f', 6) << "ASV Time"
                              << frame.receiveTime.seconds;
        m_out.decimal(milliseconds / 1000) << '.';
        m_out.decimal(milliseconds % 1000, 3) << "000\t";
        if (frame.kind() == ovix::KindClassic)
            writeClassic(frame);
        else
            writeFd(frame);
        m_out.endLine();
    }
    return m_out.isGood();
}

bool AscWriter::finish()
{
    m_out << kAscEndOfBlock << '\n';
    return m_out.flush();
}

void AscWriter::writeClassic(const Ovix_CANFD_Data& frame)
{
    writeChannel(frame);
    writeIdentifier(frame);
    writeDirection(frame);
    m_out << (frame.isRemote() ? "r\t" : "d\t");
    m_out.decimal(frame.length) << '\t';
    if (isRecording()) {
        // Always eight bytes, and no blank behind the last.
        std::array<std::uint8_t, ovix::ClassicDataSize> data{};
        std::copy_n(frame.data.begin(), std::min<std::size_t>(frame.length, data.size()), data.begin());
        m_out.bytes(std::span(data).first(data.size() - 1)).upperHex(data.back(), 2);
    } else if (!frame.isRemote()) {
        m_out.bytes(frame.bytes());
    }
}

void AscWriter::writeFd(const Ovix_CANFD_Data& frame)
{
    m_out << "CANFD\t";
    writeChannel(frame);
    writeDirection(frame);
    writeIdentifier(frame);
    if (isRecording())
        m_out << '\t';
    m_out.flag(frame.kind() != ovix::KindFd) << '\t';
    m_out.flag(errorStateOf(frame)) << (isRecording() ? "\t\t\t" : "\t");
    m_out.decimal(dlcOf(frame.length)) << '\t';
    m_out.decimal(frame.length) << '\t';
    m_out.bytes(frame.bytes());
}

void AscWriter::writeChannel(const Ovix_CANFD_Data& frame)
{
    const auto window = source().channel;
    m_out.decimal(window && isRecording() ? 1 : window.value_or(frame.channel) + 1) << '\t';
}

void AscWriter::writeIdentifier(const Ovix_CANFD_Data& frame)
{
    m_out.upperHex(frame.id()) << (frame.isExtended() ? "x\t" : "\t");
}

void AscWriter::writeDirection(const Ovix_CANFD_Data& frame)
{
    m_out << (frame.isSent() ? "Tx\t" : "Rx\t");
}
