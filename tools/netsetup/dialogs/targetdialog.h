#pragma once

#include "drivers/include/ronsel.h"

#include <QWidget>

#include <memory>
#include <span>

class QLineEdit;

namespace Ui {
class TargetDialog;
}

/// Edits the addresses and ports to which the LAN or the Wi-Fi interface of an adapter sends its frames.
class TargetDialog : public QWidget
{
    Q_OBJECT

public:
    enum Interface { Lan, Wifi };

    TargetDialog(Interface interface, std::span<const iPconfig> targets, QWidget* parent = nullptr);
    ~TargetDialog() override;

Q_SIGNALS:
    void Close();
    /// The filled rows, valid during the call.
    void slg_SendIP(const iPconfig* entries, int count);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onAFFirm();
    void onTableWidgetDatasCustom();
    void onClearList();
    void onClearCurrentColom();
    void initPortEdits();
    void clearRow(int row);
    QLineEdit* portEditor(int row) const;

    std::unique_ptr<Ui::TargetDialog> ui;
    int m_nCurrentRow = 0;
};
