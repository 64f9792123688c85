#include "tools/bittiming/paramwidget.h"

#include "ui_paramwidget.h"

ParamWidget::ParamWidget(uchar sjwCount, QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ParamWidget>())
{
    ui->setupUi(this);
    for (int sjw = 0; sjw < sjwCount; ++sjw)
        ui->m_pComboBoxSJW->addItem(QString::number(sjw));
}

ParamWidget::~ParamWidget() = default;

TimingParam ParamWidget::getParam() const
{
    return {ui->m_pLineEditBaudrate->text().toDouble(), ui->m_pLineEditClock->text().toUInt(),
            std::uint8_t(ui->m_pComboBoxError->currentIndex() + 1), std::uint8_t(ui->m_pComboBoxSJW->currentIndex())};
}
