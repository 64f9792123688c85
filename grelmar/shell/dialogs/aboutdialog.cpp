#include "grelmar/shell/dialogs/aboutdialog.h"

#include "ui_aboutdialog.h"

namespace {

constexpr char kVersion[] = "1.0.0.2";

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    Ui::GreldaAbout ui;
    ui.setupUi(this);
    ui.versionLabel->setText(tr("Version:") + kVersion);
    ui.logoLabel->setPixmap(QIcon(":/Grelmar/img/logo.png").pixmap(ui.logoLabel->minimumSize()));
}
