#include "tools/netsetup/dialogs/specifyipsearch.h"

#include "ui_specifyipsearch.h"

#include <QDebug>

SpecifyIPSearch::SpecifyIPSearch(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::SpecifyIPSearch>())
{
    ui->setupUi(this);
    connect(ui->pushButton, &QPushButton::clicked, this, &SpecifyIPSearch::onPushbuttonCancel);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &SpecifyIPSearch::onPushbuttonAffirm);
}

SpecifyIPSearch::~SpecifyIPSearch() = default;

void SpecifyIPSearch::onPushbuttonAffirm()
{
    qDebug() << ui->lineEdit->text() << ui->lineEdit_2->text();
    Q_EMIT slg_sendIPScope(ui->lineEdit->text(), ui->lineEdit_2->text());
    accept();
}

void SpecifyIPSearch::onPushbuttonCancel()
{
    close();
}
