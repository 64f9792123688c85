#include "tools/netsetup/dialogs/aboutdialog.h"

#include "platform/os/maker.h"
#include "platform/os/program.h"
#include "ui_aboutdialog.h"

#include <QDate>

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Ui::AboutDialog ui;
    ui.setupUi(this);
    ui.m_pLabelLogo->setPixmap(QIcon(":/Tarvelon/Resources/logo.png").pixmap(ui.m_pLabelLogo->size()));

    const QString maker = os::makerName(os::language());
    const QStringList lines{
        QString("%1：%2").arg(tr("Version"), os::programVersion()),
        QString("Copyright © %1 %2").arg(QDate::currentDate().year()).arg(maker.toHtmlEscaped()),
        tr("All rights reserved"),
        QString("%1：%2").arg(tr("Website"), os::makerLink()),
    };
    ui.label->setText("<div align=\"left\">" + lines.join("<br>") + "</div>");
}
