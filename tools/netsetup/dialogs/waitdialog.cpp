#include "tools/netsetup/dialogs/waitdialog.h"

#include "tools/netsetup/dialogs/hollin.h"
#include "ui_waitdialog.h"

namespace {

constexpr std::chrono::milliseconds kTickPeriod{100};
constexpr int kTicksPerSearch = 100;

} // namespace

WaitDialog::WaitDialog(int nicIndex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<Ui::WaitDialog>())
{
    ui->setupUi(this);
    ui->textEdit->setPlainText(tr("The current nic is :.") + Hollin::cardEntries().value(nicIndex) + '\n' +
                               tr("If no device can be found, switch the NIC"));
    connect(ui->pushButton, &QPushButton::clicked, this, &WaitDialog::StopSerch);
    connect(&m_timer, &QTimer::timeout, this, &WaitDialog::slot_timeout);
    m_timer.start(kTickPeriod);
    Ovix_SearchDevice();
}

WaitDialog::~WaitDialog() = default;

void WaitDialog::reject()
{
    StopSerch();
}

void WaitDialog::slot_timeout()
{
    DeviceInfo records[ronsel::MaxDevicesPerCall];
    Q_EMIT slg_SendDevice(Ovix_GetDevice(records), records);
    if (++m_ticks < kTicksPerSearch) {
        ui->progressBar->setValue(m_ticks);
        return;
    }
    m_timer.stop();
    Ovix_Readbuf(m_ticks);
    accept();
    Q_EMIT slg_SendDevice(Finished, nullptr);
}

void WaitDialog::StopSerch()
{
    m_timer.stop();
    Ovix_Readbuf(m_ticks);
    Q_EMIT slg_SendDevice(Stopped, nullptr);
    QDialog::reject();
}
