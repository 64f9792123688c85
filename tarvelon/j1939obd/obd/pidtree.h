#pragma once

#include "tarvelon/j1939obd/obd/answertexts.h"

#include <QTreeWidget>

/// One row for each PID, and below it one for each of its values.
class PidTree : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column { Pid, Name, Value, Unit, Status };

    using QTreeWidget::QTreeWidget;

    /// Always makes 96 rows, empty ones where the file has fewer groups.
    void loadPidTree(int language);
    /// Names the rows that exist anew, and clears their units.
    void relabel(int language);

    /// The PID of every top-level row.
    QList<int> pids() const;
    std::optional<int> currentPid() const;

    void onShowData(const PidValues& values, int pid);
    /// Puts a red text into the PID's status column.
    void mark(int pid, const QString& status);

    /// The rows as they are shown, without their status.
    QByteArray toXml() const;

private:
    void label(const std::vector<PidGroup>& groups, int language);
    QTreeWidgetItem* rowOf(int pid) const { return topLevelItem(pids().indexOf(pid)); }
};
