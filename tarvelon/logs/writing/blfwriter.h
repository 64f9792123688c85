#pragma once

#include "platform/binlog/binlog.h"
#include "tarvelon/logs/logwriter.h"
#include "tarvelon/logs/writing/frametime.h"

class BlfWriter : public LogWriter
{
public:
    BlfWriter(QFileDevice& file, LogDialect dialect, const LogSource& source);

    bool begin(const QDateTime& start) override;
    bool write(FrameSpan frames) override;
    bool finish() override;

private:
    bool writeFrame(const Ovix_CANFD_Data& frame);
    bool writeText();

    binlog::OwnedHandle m_handle;
    ElapsedClock m_clock;
};
