#include "tarvelon/charging/panes/chargehandshakewidget.h"

#include "tarvelon/charging/panes/paneparts.h"
#include "ui_chargehandshakewidget.h"

#include <QEvent>

namespace {

constexpr std::chrono::milliseconds kLampResetInterval{2000};

} // namespace

ChargeHandshakeWidget::ChargeHandshakeWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ChargeHandshakeWidget>())
{
    m_ui->setupUi(this);
    pane::setLEDSizes(*this);
    applyLabelWidths();
    connect(&m_timer, &QTimer::timeout, this, &ChargeHandshakeWidget::onUpdateHandshakeStatusDisabled);
    m_timer.start(kLampResetInterval);
}

ChargeHandshakeWidget::~ChargeHandshakeWidget() = default;

void ChargeHandshakeWidget::setChmLed(int state)
{
    m_ui->m_pWidgetChargePileHandshake->setLEDState(state);
}

void ChargeHandshakeWidget::setBhmLed(int state)
{
    m_ui->m_pWidgetBMSHandshake->setLEDState(state);
}

void ChargeHandshakeWidget::setProtocolVersion(const QString& version)
{
    pane::showText(m_ui->m_pLineEditProtocolVer, version);
}

void ChargeHandshakeWidget::setRecognized(int state)
{
    m_ui->m_pWidgetBMSRecognize->setLEDState(state);
}

void ChargeHandshakeWidget::setChargerNumber(quint32 number)
{
    pane::showNumber(m_ui->m_pLineEditChargeNum, number);
}

void ChargeHandshakeWidget::setAreaCode(const QString& code)
{
    pane::showText(m_ui->m_pLineEditAreaCode, code);
}

void ChargeHandshakeWidget::setBatteryType(quint8 code)
{
    static const QHash<int, const char*> names = {
        {1, QT_TR_NOOP("Lead-acid battery")},
        {2, QT_TR_NOOP("NiMH battery")},
        {3, QT_TR_NOOP("Lithium iron phosphate battery")},
        {4, QT_TR_NOOP("Lithium manganate battery")},
        {5, QT_TR_NOOP("Lithium lead acid battery")},
        {6, QT_TR_NOOP("Ternary material battery")},
        {7, QT_TR_NOOP("Polymer li-ion battery")},
        {8, QT_TR_NOOP("Lithium titanate battery")},
        {255, QT_TR_NOOP("Other battery")},
    };
    pane::showText(m_ui->m_pLineEditBatteryType, names.contains(code) ? tr(names[code]) : QString());
}

void ChargeHandshakeWidget::setRatedCapacity(double ampereHours)
{
    pane::showNumber(m_ui->m_pLineEditRateCapcity, ampereHours);
}

void ChargeHandshakeWidget::setRatedVoltage(double volts)
{
    pane::showNumber(m_ui->m_pLineEditRateVoltage, volts);
}

void ChargeHandshakeWidget::setManufacturer(const QString& name)
{
    pane::showText(m_ui->m_pLineEditManufacturer, name);
}

void ChargeHandshakeWidget::setBatterySerial(const QString& serial)
{
    pane::showText(m_ui->m_pLineEditBatterySN, serial);
}

void ChargeHandshakeWidget::setProductionDate(int year, int month, int day)
{
    pane::showText(m_ui->m_pLineEditBatteryPD, QString::asprintf("%d-%d-%d", year, month, day));
}

void ChargeHandshakeWidget::setChargeCount(quint32 count)
{
    pane::showNumber(m_ui->m_pLineEditBatteryCT, count);
}

void ChargeHandshakeWidget::setPropertyRight(quint8 code)
{
    pane::showText(m_ui->m_pLineEditBatteryPR, code != 0 ? tr("Car own") : tr("Lease"));
}

void ChargeHandshakeWidget::setVin(const QString& vin)
{
    pane::showText(m_ui->m_pLineEditVIN, vin);
}

void ChargeHandshakeWidget::setBmsVersion(quint8 serial, quint16 year, quint8 month, quint8 day)
{
    pane::showText(m_ui->m_pLineEditVersion, QString::asprintf("%d-%d-%d %d", year, month, day, serial));
}

void ChargeHandshakeWidget::onUpdateHandshakeStatusDisabled()
{
    setChmLed(BusStatusLEDWidget::Gray);
    setBhmLed(BusStatusLEDWidget::Gray);
}

void ChargeHandshakeWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLabelWidths();
    QWidget::changeEvent(event);
}

void ChargeHandshakeWidget::applyLabelWidths()
{
    pane::setLabelWidths(
        {{m_ui->m_pHandshakeColumn, 85, 170}, {m_ui->m_pChargerColumn, 70, 105}, {m_ui->m_pBatteryColumn, 70, 140}});
}
