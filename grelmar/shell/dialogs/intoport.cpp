#include "grelmar/shell/dialogs/intoport.h"

#include "grelmar/link/portfile.h"
#include "ui_intoport.h"

intoPort::intoPort(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::intoPort>())
{
    ui->setupUi(this);
    ui->portEdit->setText(readPortFile());
    connect(ui->okButton, &QPushButton::clicked, this, &intoPort::SavePortbut);
}

intoPort::~intoPort() = default;

void intoPort::SavePortbut()
{
    const QString enteredPort = ui->portEdit->text();
    if (enteredPort.isEmpty())
        return;
    writePortFile(enteredPort);
    accept();
    Q_EMIT ChangePort(enteredPort);
}
