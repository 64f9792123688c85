#include "tarvelon/charging/panes/chargeparamconfigwidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_chargeparamconfigwidget.h"

#include <QEvent>

namespace {

int readinessLamp(int code)
{
    return code == kConfirmedCode ? BusStatusLEDWidget::Green : BusStatusLEDWidget::Gray;
}

} // namespace

ChargeParamConfigWidget::ChargeParamConfigWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ChargeParamConfigWidget>())
{
    m_ui->setupUi(this);
    pane::setLEDSizes(*this);
    applyLabelWidths();
}

ChargeParamConfigWidget::~ChargeParamConfigWidget() = default;

void ChargeParamConfigWidget::showBCP(const BcpInfo& info)
{
    pane::showNumber(m_ui->m_pLineEditMaxAllowVoltage, info.cellMaxVoltage);
    pane::showNumber(m_ui->m_pLineEditMaxAllowCurrent, info.maxCurrent);
    pane::showNumber(m_ui->m_pLineEditTotalEnergy, info.nominalEnergy);
    pane::showNumber(m_ui->m_pLineEditMaxTotalVoltage, info.maxTotalVoltage);
    pane::showNumber(m_ui->m_pLineEditMaxTemperature, info.maxTemperature);
    pane::showNumber(m_ui->m_pLineEditChargeState, info.soc);
    pane::showNumber(m_ui->m_pLineEditCurrentVoltage, info.totalVoltage);
}

void ChargeParamConfigWidget::showCTS(const CtsTime& time)
{
    pane::showText(m_ui->m_pLineEditTime, QString::asprintf("%d-%d-%d %d:%d:%d", time.year, time.month, time.day,
                                                            time.hour, time.minute, time.second));
}

void ChargeParamConfigWidget::showCML(const CmlInfo& info)
{
    pane::showNumber(m_ui->m_pLineEditMaxOutputVoltage, info.maxOutputVoltage);
    pane::showNumber(m_ui->m_pLineEditMinOutputVoltage, info.minOutputVoltage);
    pane::showNumber(m_ui->m_pLineEditMaxOutputCurrent, info.maxOutputCurrent);
    pane::showNumber(m_ui->m_pLineEditMinOutputCurrent, info.minOutputCurrent);
}

void ChargeParamConfigWidget::showBRO(int code)
{
    m_ui->m_pWidgetBMSStatus->setLEDState(readinessLamp(code));
}

void ChargeParamConfigWidget::showCRO(int code)
{
    m_ui->m_pWidgetChargepileStatus->setLEDState(readinessLamp(code));
}

void ChargeParamConfigWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLabelWidths();
    QWidget::changeEvent(event);
}

void ChargeParamConfigWidget::applyLabelWidths()
{
    pane::setLabelWidths(
        {{m_ui->m_pBatteryColumn, 145, 220}, {m_ui->m_pChargerColumn, 105, 160}, {m_ui->m_pStatusColumn, 100, 160}});
}
