#include "tools/netsetup/dialogs/hollin.h"

#include "platform/os/networkcards.h"
#include "ui_hollin.h"

Hollin::Hollin(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Hollin>())
{
    ui->setupUi(this);
    ui->comboBox->addItems(cardEntries());
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &Hollin::onPubshButtonBind);
}

Hollin::~Hollin() = default;

QStringList Hollin::cardEntries()
{
    QStringList entries;
    for (const os::NetworkCard& card : os::networkCards())
        entries << card.name + ' ' + card.address;
    return entries;
}

void Hollin::onPubshButtonBind()
{
    if (ui->comboBox->currentIndex() >= 0)
        Q_EMIT slg_bindIP(ui->comboBox->currentText(), ui->comboBox->currentIndex());
    close();
}
