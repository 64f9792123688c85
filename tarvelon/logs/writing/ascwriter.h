#pragma once

#include "tarvelon/logs/logwriter.h"
#include "tarvelon/logs/writing/frametime.h"
#include "tarvelon/logs/writing/textoutput.h"

class AscWriter : public LogWriter
{
public:
    AscWriter(QFileDevice& file, LogDialect dialect, const LogSource& source);

    bool begin(const QDateTime& start) override;
    bool write(FrameSpan frames) override;
    bool flush() override { return m_out.flush(); }
    bool finish() override;

private:
    void writeClassic(const Ovix_CANFD_Data& frame);
    void writeFd(const Ovix_CANFD_Data& frame);
    void writeChannel(const Ovix_CANFD_Data& frame);
    void writeIdentifier(const Ovix_CANFD_Data& frame);
    void writeDirection(const Ovix_CANFD_Data& frame);

    TextOutput m_out;
    ElapsedClock m_clock;
};
