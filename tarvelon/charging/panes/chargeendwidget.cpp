#include "tarvelon/charging/panes/chargeendwidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_chargeendwidget.h"

#include <QEvent>

ChargeEndWidget::ChargeEndWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ChargeEndWidget>())
{
    m_ui->setupUi(this);
    applyLabelWidths();
}

ChargeEndWidget::~ChargeEndWidget() = default;

void ChargeEndWidget::showBSD(const BsdInfo& info)
{
    pane::showNumber(m_ui->m_pLineEditStaopChargeStatus, info.soc);
    pane::showNumber(m_ui->m_pLineEditMaxmonomerVoltage, info.maxCellVoltage);
    pane::showNumber(m_ui->m_pLineEditMinMonomerVoltage, info.minCellVoltage);
    pane::showNumber(m_ui->m_pLineEditMaxTemperature, info.maxTemperature);
    pane::showNumber(m_ui->m_pLineEditMinTemperature, info.minTemperature);
}

void ChargeEndWidget::showCSD(const CsdInfo& info)
{
    pane::showNumber(m_ui->m_pLineEditChargeTime, info.chargingMinutes);
    pane::showNumber(m_ui->m_pLineEditOutputEnergy, info.outputEnergy);
    pane::showNumber(m_ui->m_pLineEditChargeSN, info.chargerNumber);
}

void ChargeEndWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLabelWidths();
    QWidget::changeEvent(event);
}

void ChargeEndWidget::applyLabelWidths()
{
    pane::setLabelWidths({{m_ui->m_pBatteryColumn, 105, 160}, {m_ui->m_pChargerColumn, 100, 145}});
}
