#pragma once

#include "tarvelon/core/sendparams.h"

#include <QCoreApplication>

#include <optional>

/// One row of the task list. The cells that take free text keep it as it was typed.
struct TaskRow {
    Qt::CheckState checkState = Qt::Checked;
    TaskData task;
    QString idText;
    QString sendTimesText = "1";
    QString intervalText = "0";
};

/// The task list's CSV file: a header line, then 13 unquoted fields a row.
class TaskListFile
{
    Q_DECLARE_TR_FUNCTIONS(TaskListFile)

public:
    static QByteArray write(const std::vector<TaskRow>& rows);
    /// Reads up to the first line of another width. Nothing when that is the very first row: the file is no task list.
    static std::optional<std::vector<TaskRow>> read(const QByteArray& content);
};
