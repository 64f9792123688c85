#pragma once

#include "platform/binlog/binlog.h"
#include "tarvelon/logs/logreader.h"

class BlfReader : public LogReader
{
public:
    explicit BlfReader(const QString& path) : m_path(path) {}

    OpenStatus open() override;
    ReadStatus next(LogEntry& entry) override;

private:
    QString m_path;
    binlog::OwnedHandle m_handle;
    std::uint64_t m_objectIndex = 0;
};
