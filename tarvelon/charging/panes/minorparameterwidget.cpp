#include "tarvelon/charging/panes/minorparameterwidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_minorparameterwidget.h"

MinorParameterWidget::MinorParameterWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MinorParameterWidget>())
{
    m_ui->setupUi(this);
    pane::setLEDSizes(*this);
}

MinorParameterWidget::~MinorParameterWidget() = default;

void MinorParameterWidget::showBSM(const BsmInfo& info)
{
    pane::showNumber(m_ui->m_pLineEditMaxVoltageSN, info.maxCellVoltageNumber);
    pane::showNumber(m_ui->m_pLineEditMaxMonomerTemperature, info.maxTemperature);
    pane::showNumber(m_ui->m_pLineEditMaxTemperatureSN, info.maxTemperaturePoint);
    pane::showNumber(m_ui->m_pLineEditMinMonomerTemperature, info.minTemperature);
    pane::showNumber(m_ui->m_pLineEditMinTemperatureSN, info.minTemperaturePoint);
    pane::showStatus(m_ui->m_pWidgetVoltageStatus, info.cellVoltageStatus);
    pane::showStatus(m_ui->m_pWidgetChargeStatusSOC, info.socStatus);
    pane::showStatus(m_ui->m_pWidgetCurrentStatus, info.currentStatus);
    pane::showStatus(m_ui->m_pWidgetTemperatureStatus, info.temperatureStatus);
    pane::showStatus(m_ui->m_pWidgetInsulationStatus, info.insulationStatus);
    pane::showStatus(m_ui->m_pWidgetOutputlinkerStatus, info.connectorStatus);
    if (info.chargingAllowed == 0)
        m_ui->m_pWidgetAllowCharge->setLEDState(BusStatusLEDWidget::Red);
    else if (info.chargingAllowed == 1)
        m_ui->m_pWidgetAllowCharge->setLEDState(BusStatusLEDWidget::Green);
}
