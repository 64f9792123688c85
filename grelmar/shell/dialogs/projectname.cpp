#include "grelmar/shell/dialogs/projectname.h"

#include "ui_projectname.h"

ProjectName::ProjectName(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::ProjectNameClass>())
{
    ui->setupUi(this);
    connect(ui->createButton, &QPushButton::clicked, this, &ProjectName::B_clicked);
}

ProjectName::~ProjectName() = default;

void ProjectName::B_clicked()
{
    Q_EMIT SendName(ui->nameEdit->text());
    accept();
}
