#include "tools/bittiming/aboutdialog.h"

#include "platform/os/maker.h"
#include "tools/bittiming/titlewidget.h"
#include "ui_aboutdialog.h"

namespace {

// The calculator is versioned apart from the analyser.
constexpr char kFileVersion[] = "1.0.0.1";

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : AbsFrameLessAutoSize(parent)
{
    Ui::AboutDialog ui;
    ui.setupUi(this);
    setSizeGripEnabled(false);
    ui.m_pLabelVersion->setText(tr("版本：") + kFileVersion);
    ui.m_pLabelCopyright->setText(tr("版权所有 © ") + os::makerName(os::Language::Chinese));
    ui.m_pLabelLink->setText(tr("官网：") + os::makerLink());

    auto* title = new TitleWidget(TitleWidget::CloseOnly, this);
    title->setTitle(windowTitle());
    ui.m_pLayout->insertWidget(0, title);

    connect(ui.m_pButtonOK, &QPushButton::clicked, this, &AboutDialog::onButtonOK);
    connect(title, &TitleWidget::closeWidget, this, &AboutDialog::onButtonOK);
}

void AboutDialog::onButtonOK()
{
    close();
}
