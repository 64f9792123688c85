#include "tarvelon/charging/panes/chargeerrorwidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_chargeerrorwidget.h"

#include <QEvent>

ChargeErrorWidget::ChargeErrorWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ChargeErrorWidget>())
{
    m_ui->setupUi(this);
    pane::setLEDSizes(*this);
    applyLabelWidths();
}

ChargeErrorWidget::~ChargeErrorWidget() = default;

void ChargeErrorWidget::showBEM(const BemInfo& info)
{
    pane::showStatus(m_ui->m_pWidgetChargeIdentificate00, info.crmUnrecognized);
    pane::showStatus(m_ui->m_pWidgetChargeIdentificateaa, info.crmRecognized);
    pane::showStatus(m_ui->m_pWidgetTimeSync, info.ctsAndCml);
    pane::showStatus(m_ui->m_pWidgetChargeIsReady, info.cro);
    pane::showStatus(m_ui->m_pWidgetChargeStatus, info.ccs);
    pane::showStatus(m_ui->m_pWidgetChargeStop, info.cst);
    pane::showStatus(m_ui->m_pWidgetChargeStatistics, info.csd);
}

void ChargeErrorWidget::showCEM(const CemInfo& info)
{
    pane::showStatus(m_ui->m_pWidgetBMSCarId, info.brm);
    pane::showStatus(m_ui->m_pWidgetBMSCarId_2, info.bcp);
    pane::showStatus(m_ui->m_pWidgetBMSIsReady, info.bro);
    pane::showStatus(m_ui->m_pWidgetTotalState, info.bcs);
    pane::showStatus(m_ui->m_pWidgetChargeRequire, info.bcl);
    pane::showStatus(m_ui->m_pWidgetBMSStopCharge, info.bst);
    pane::showStatus(m_ui->m_pWidgetBMSStatistics, info.bsd);
}

void ChargeErrorWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLabelWidths();
    QWidget::changeEvent(event);
}

void ChargeErrorWidget::applyLabelWidths()
{
    pane::setLabelWidths({{m_ui->m_pBemColumn, 220, 371}, {m_ui->m_pCemColumn, 160, 240}});
}
