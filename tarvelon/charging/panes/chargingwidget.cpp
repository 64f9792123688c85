#include "tarvelon/charging/panes/chargingwidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_chargingwidget.h"

#include <span>

namespace {

/// What the values of one two-bit field mean.
struct FieldTexts {
    const char* normal;
    const char* raised;
    const char* notTrusted;
};

/// The texts of the fields, from bit 0 upwards, with one ';' between them. Some texts bring their own.
QString describe(unsigned bits, std::span<const FieldTexts> fields)
{
    QString line;
    for (const FieldTexts& field : fields) {
        const unsigned value = bits & 3;
        const QString text = ChargingWidget::tr(value == 0   ? field.normal
                                                : value == 1 ? field.raised
                                                             : field.notTrusted);
        if (!line.isEmpty() && !text.startsWith(';'))
            line += ';';
        line += text;
        bits >>= 2;
    }
    return line;
}

} // namespace

ChargingWidget::ChargingWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ChargingWidget>())
{
    m_ui->setupUi(this);
}

ChargingWidget::~ChargingWidget() = default;

void ChargingWidget::showBCL(const BclInfo& info)
{
    constexpr int kConstantVoltage = 1;
    pane::showNumber(m_ui->m_pLineEditVoltageDemand, info.voltageDemand);
    pane::showNumber(m_ui->m_pLineEditCurrentDemand, info.currentDemand);
    pane::showText(m_ui->m_pLineEditChargeModel,
                   info.chargeMode == kConstantVoltage ? tr("Constant voltage charge") : tr("Constant current charge"));
}

void ChargingWidget::showBCS(const BcsInfo& info)
{
    pane::showNumber(m_ui->m_pLineEditVoltageMeasure, info.measuredVoltage);
    pane::showNumber(m_ui->m_pLineEditCurrentMeasure, info.measuredCurrent);
    pane::showNumber(m_ui->m_pLineEditMaxVoltage, info.maxCellVoltage);
    pane::showNumber(m_ui->m_pLineEditNumber, info.maxCellGroup);
    pane::showNumber(m_ui->m_pLineEditChargeStatus, info.soc);
    pane::showNumber(m_ui->m_pLineEditRemainTime, info.remainingMinutes);
}

void ChargingWidget::showCCS(const CcsInfo& info)
{
    pane::showNumber(m_ui->m_pLineEditVoloutput, info.outputVoltage);
    pane::showNumber(m_ui->m_pLineEditCuroutput, info.outputCurrent);
    pane::showNumber(m_ui->m_pLineEditTotalTime, info.chargingMinutes);
    pane::showText(m_ui->m_pLineEditAllowCharge, info.chargingAllowed == 1 ? tr("Allow") : tr("Pause"));
}

void ChargingWidget::showBST(const StopReasonInfo& info)
{
    static constexpr FieldTexts kReasons[] = {
        {QT_TR_NOOP("The required SOC target value is not met"), QT_TR_NOOP("Achieve the required SOC target values"),
         QT_TR_NOOP("SoC target values are not trusted")},
        {QT_TR_NOOP("The total voltage set value is not reached"), QT_TR_NOOP("Reach the total voltage set value"),
         QT_TR_NOOP("The total voltage set value cannot be trusted")},
        {QT_TR_NOOP("The set value of the unit voltage is not reached"),
         QT_TR_NOOP("Reaches the set value of the single voltage"),
         QT_TR_NOOP("The unit voltage set value is not trusted")},
        {QT_TR_NOOP("The charger stopped normally"), QT_TR_NOOP("The charger receives a CST frame abort"),
         QT_TR_NOOP("Charger abort is not credible")},
    };
    static constexpr FieldTexts kFaults[] = {
        {QT_TR_NOOP("Insulation is normal"), QT_TR_NOOP("insulation fault "), QT_TR_NOOP("Insulation unreliable")},
        {QT_TR_NOOP("Output connector temperature is normal"), QT_TR_NOOP("Output connector over-temperature fault"),
         QT_TR_NOOP("Output connector temperature is not trusted")},
        {QT_TR_NOOP("BMS original, output connector is normal"), QT_TR_NOOP("BMS original, output connector failure"),
         QT_TR_NOOP("BMS original, output connector is not trusted")},
        {QT_TR_NOOP("Charging connector is normal"), QT_TR_NOOP("Charging connector failure"),
         QT_TR_NOOP("Charging connector is not trusted")},
        {QT_TR_NOOP("Battery pack temperature is normal"), QT_TR_NOOP("Battery temperature failure"),
         QT_TR_NOOP("Battery pack temperature can not be trusted")},
        {QT_TR_NOOP("High voltage relay normal"), QT_TR_NOOP("High voltage relay fault"),
         QT_TR_NOOP("High voltage relays can't be trusted")},
        {QT_TR_NOOP("The voltage at monitoring point 2 is normal"), QT_TR_NOOP("Voltage failure at monitoring point 2"),
         QT_TR_NOOP("The voltage at monitoring point 2 cannot be trusted")},
        {QT_TR_NOOP("Other normal"), QT_TR_NOOP("Other fault"), QT_TR_NOOP("Others are not credible")},
    };
    static constexpr FieldTexts kErrors[] = {
        {QT_TR_NOOP("The current normal"), QT_TR_NOOP(";The current exceeds the demand value"),
         QT_TR_NOOP(";The current cannot be trusted.")},
        {QT_TR_NOOP(";The voltage is normal"), QT_TR_NOOP(";Abnormal voltage"), QT_TR_NOOP(";Voltage untrustworthy")},
    };
    pane::showLongText(m_ui->m_pLineEditBMSStopReason, describe(info.reasons, kReasons));
    pane::showLongText(m_ui->m_pLineEditBMSStopFaultCause, describe(info.faults, kFaults));
    pane::showLongText(m_ui->m_pLineEditBMSStopErrorCause, describe(info.errors, kErrors));
}

void ChargingWidget::showCST(const StopReasonInfo& info)
{
    static constexpr FieldTexts kReasons[] = {
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";Stop when the set condition of the charger is reached"),
         QT_TR_NOOP(";Reaching the set condition of the charger is not credible")},
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";Artificial suspension"), QT_TR_NOOP(";Artificial abort is not trusted")},
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";Failure to suspend"), QT_TR_NOOP(";Failure abort is not trusted")},
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";BMS suspension"), QT_TR_NOOP(";The BMS abort is not trusted")},
    };
    static constexpr FieldTexts kFaults[] = {
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";The charger is overheated"),
         QT_TR_NOOP(";The temperature of the charger is not reliable")},
        {QT_TR_NOOP("The charger is connected properly"), QT_TR_NOOP(";Charger connector malfunction"),
         QT_TR_NOOP(";Charger connector is not trusted")},
        {QT_TR_NOOP("The internal temperature of the charger is normal"),
         QT_TR_NOOP(";The internal temperature of the charger is too high"),
         QT_TR_NOOP(";The internal temperature of the charger cannot be trusted")},
        {QT_TR_NOOP("Power transfer normal"), QT_TR_NOOP(";Power cannot be transferred"),
         QT_TR_NOOP(";The amount of electricity required is not credible")},
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";The charger stopped abruptly"),
         QT_TR_NOOP(";The sudden stop of the charger is not credible")},
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";Other fault"), QT_TR_NOOP(";Others are not credible")},
    };
    static constexpr FieldTexts kErrors[] = {
        {QT_TR_NOOP("The current matching"), QT_TR_NOOP(";Current mismatch"),
         QT_TR_NOOP(";The current cannot be trusted")},
        {QT_TR_NOOP("normal"), QT_TR_NOOP(";Abnormal voltage"), QT_TR_NOOP(";Voltage untrustworthy")},
    };
    pane::showLongText(m_ui->m_pLineEditChargerStopReason, describe(info.reasons, kReasons));
    pane::showLongText(m_ui->m_pLineEditChargerStopFaultCause, describe(info.faults, kFaults));
    pane::showLongText(m_ui->m_pLineEditChargerStopErrorCause, describe(info.errors, kErrors));
}
