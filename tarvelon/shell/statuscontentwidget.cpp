#include "tarvelon/shell/statuscontentwidget.h"

#include "ui_statuscontentwidget.h"

StatusContentWidget::StatusContentWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::StatusContentWidget>())
{
    ui->setupUi(this);
    retranslate();
}

StatusContentWidget::~StatusContentWidget() = default;

void StatusContentWidget::setFrameCount(uint32_t received, uint32_t sent)
{
    ui->m_pLabelRecCount->setText(QString::number(received));
    ui->m_pLabelSendCount->setText(QString::number(sent));
}

void StatusContentWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void StatusContentWidget::retranslate()
{
    ui->label->setText(tr("Receive frames") + "：");
    ui->label_2->setText(tr("Send frames") + "：");
}
