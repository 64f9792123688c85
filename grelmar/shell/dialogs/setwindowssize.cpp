#include "grelmar/shell/dialogs/setwindowssize.h"

#include "ui_setwindowssize.h"

#include <QDoubleValidator>

SetWindowssize::SetWindowssize(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::SetWindowssizeClass>())
{
    ui->setupUi(this);
    auto* validator = new QDoubleValidator(0, 9999.99, 2, this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    ui->widthEdit->setValidator(validator);
    ui->heightEdit->setValidator(validator);
    connect(ui->confirmButton, &QPushButton::clicked, this, &SetWindowssize::confirm);
}

SetWindowssize::~SetWindowssize() = default;

void SetWindowssize::setSize(QSize size)
{
    ui->widthEdit->setText(QString::number(size.width()));
    ui->heightEdit->setText(QString::number(size.height()));
}

void SetWindowssize::confirm()
{
    Q_EMIT change_size({ui->widthEdit->text().toInt(), ui->heightEdit->text().toInt()});
    accept();
}
