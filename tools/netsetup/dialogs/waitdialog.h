#pragma once

#include "drivers/include/ronsel.h"

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class WaitDialog;
}

/// Searches for adapters, from its construction until ten seconds have passed or the user stops it.
class WaitDialog : public QDialog
{
    Q_OBJECT

public:
    /// The counts of a search's last report.
    enum End { Finished = -1, Stopped = -2 };

    explicit WaitDialog(int nicIndex, QWidget* parent = nullptr);
    ~WaitDialog() override;

    void reject() override;

public Q_SLOTS:
    void slot_timeout();
    void StopSerch();

Q_SIGNALS:
    /// The answers since the last report, or an End. The records are valid during the call.
    void slg_SendDevice(int count, DeviceInfo* records);

private:
    std::unique_ptr<Ui::WaitDialog> ui;
    QTimer m_timer;
    int m_ticks = 0;
};
