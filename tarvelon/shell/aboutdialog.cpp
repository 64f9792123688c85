#include "tarvelon/shell/aboutdialog.h"

#include "platform/os/maker.h"
#include "platform/os/program.h"
#include "ui_aboutdialog.h"

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Ui::AboutDialog ui;
    ui.setupUi(this);

    QPixmap logo = QPixmap(":/Tarvelon/Resources/logo.png")
                       .scaled(ui.m_pLabelLogo->maximumSize() * devicePixelRatioF(), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    logo.setDevicePixelRatio(devicePixelRatioF());
    ui.m_pLabelLogo->setPixmap(logo);

    ui.m_pLabelText->setText(
        QString("<p>%1</p>").arg(tr("Bus analyser for USB and network CAN FD adapters")) +
        QString("<div align=\"left\"><p>%1%2%3</p></div>").arg(tr("Version"), "：", os::programVersion()) +
        QString("<p>© %1<br>%2</p>").arg(os::makerName(os::language()).toHtmlEscaped(), os::makerLink()));
}
