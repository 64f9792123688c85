#pragma once

#include "tarvelon/core/classifiedentry.h"
#include "tarvelon/core/identifiernames.h"
#include "tarvelon/logs/logwriter.h"
#include "tarvelon/logs/writing/textoutput.h"

#include <QCoreApplication>

#include <limits>

class CsvWriter : public LogWriter
{
    Q_DECLARE_TR_FUNCTIONS(CsvWriter)

public:
    CsvWriter(QFileDevice& file, LogDialect dialect, const LogSource& source);

    bool begin(const QDateTime& start) override;
    bool write(FrameSpan frames) override;
    bool flush() override { return m_out.flush(); }
    bool finish() override { return m_out.flush(); }
    bool isFull() const override;

    /// Writes a whole file, in place of all the calls above.
    bool writeClassified(std::span<const ClassifiedEntry> entries);

private:
    enum class StampBase { Decimal, Hexadecimal };
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();

    void writeHeadings();
    void writeErrorRow(const Ovix_CANFD_Data& frame);
    void writeDataRow(const Ovix_CANFD_Data& frame, const NameMap& names, StampBase base, bool withTime = true);
    void writeTime(const Ovix_CANFD_Data& frame, StampBase base);
    void writeTimeOfDay(std::int64_t epochMilliseconds);
    void writeName(const Ovix_CANFD_Data& frame, const NameMap& names);
    void writeText(QString text);

    TextOutput m_out;
    std::uint64_t m_dataRows = 0;
    std::int64_t m_latestTime = kNever;
    /// Asking for the local time is slow, so the text of one second serves all its frames.
    std::int64_t m_clockSecond = kNever;
    std::string m_clockText;
};
