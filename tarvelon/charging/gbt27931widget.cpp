#include "tarvelon/charging/gbt27931widget.h"

#include "tarvelon/charging/indicators/busstatusledwidget.h"
#include "tarvelon/charging/panes/chargeendwidget.h"
#include "tarvelon/charging/panes/chargeerrorwidget.h"
#include "tarvelon/charging/panes/chargehandshakewidget.h"
#include "tarvelon/charging/panes/chargeparamconfigwidget.h"
#include "tarvelon/charging/panes/chargingwidget.h"
#include "tarvelon/charging/panes/minorparameterwidget.h"
#include "tarvelon/charging/panes/monomertemperaturewidget.h"
#include "tarvelon/charging/panes/monomervoltagewidget.h"
#include "tarvelon/charging/panes/paneparts.h"
#include "tarvelon/charging/protocol/decoder.h"
#include "tarvelon/charging/protocol/reader.h"
#include "tarvelon/core/uilanguage.h"
#include "ui_gbt27931widget.h"

#include <QEvent>

namespace {

constexpr double kMaxVoltage = 800;
constexpr double kMaxCurrent = 1000;

void setUpDial(DigitalDashboardWidget* dial, const QString& title, const QString& format, double minimum,
               double maximum)
{
    dial->setTitle(title);
    dial->setValueFormat(format);
    dial->setIconPath(":/Tarvelon/Resources/Voltage.png");
    dial->setPrimaryColor(Qt::red);
    dial->setSecondaryColor({0, 128, 255});
    dial->setBandColors({Qt::green, Qt::yellow, Qt::red});
    dial->setValueAndRange(0, minimum, maximum, maximum);
    dial->setAnimation(40, 4);
}

} // namespace

template <typename Pane>
Pane* GBT27931Widget::addPane(const QString& title)
{
    auto* page = new Pane;
    m_ui->m_pTabWidget->addTab(page, title);
    return page;
}

GBT27931Widget::GBT27931Widget(quint16 channel, FrameFeed& feed, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::GBT27931Widget>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDial(m_ui->m_pWidgetTotalVoltage, tr("Voltage"), "%1V", 0, kMaxVoltage);
    setUpDial(m_ui->m_pWidgetTotalCurrent, tr("Current"), "%1A", -kMaxCurrent, kMaxCurrent);
    m_ui->m_pWidgetBatterySOC->setText("SOC");
    if (channel < ChannelFeedHub::kChannelCount) // The title is the same for every channel.
        m_ui->m_pLabelChannel->setText(tr("Channel") + ' ' + QString::number(channel));

    m_handshake = addPane<ChargeHandshakeWidget>(tr("Charge handshake"));
    m_parameters = addPane<ChargeParamConfigWidget>(tr("Charge param config"));
    m_charging = addPane<ChargingWidget>(tr("Charging"));
    m_end = addPane<ChargeEndWidget>(tr("Charging end"));
    m_batteryStatus = addPane<MinorParameterWidget>(tr("Minor parameter"));
    m_cellVoltages = addPane<MonomerVoltageWidget>(tr("Monomer voltage"));
    m_temperatures = addPane<MonomerTemperatureWidget>(tr("Monomer temperature"));
    m_errors = addPane<ChargeErrorWidget>(tr("Error message"));
    applyLanguage();
    resize(size().expandedTo(minimumSizeHint()));

    connect(this, &GBT27931Widget::ProcessData, this, &GBT27931Widget::onProcessData);
    m_reader = std::make_unique<charging::Reader>(feed, [this](const std::vector<charging::RawMessage>& batch) {
        m_arrived.push(batch);
        auto announce = [this] {
            for (const charging::RawMessage& message : m_arrived.takeAll())
                Q_EMIT ProcessData(message.pgn, message.bytes, message.id);
        };
        QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
    });
}

GBT27931Widget::~GBT27931Widget() = default;

void GBT27931Widget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        applyLanguage();
    }
    QWidget::changeEvent(event);
}

void GBT27931Widget::applyLanguage()
{
    QTabWidget* tabs = m_ui->m_pTabWidget;
    tabs->setTabText(tabs->indexOf(m_batteryStatus), tr("Minor parameter"));
    tabs->setTabText(tabs->indexOf(m_cellVoltages), tr("Monomer voltage"));
    tabs->setTabText(tabs->indexOf(m_temperatures), tr("Monomer temperature"));
    setMinimumWidth(isChineseUi() ? 700 : 1180);
    pane::setLabelWidths({{m_ui->m_pStatusRows, 70, 120}});
}

void GBT27931Widget::onProcessData(int nPNG, const QByteArray& arr)
{
    if (const auto message = charging::decode(nPNG, arr))
        std::visit([this](const auto& info) { display(info); }, *message);
}

void GBT27931Widget::showState(const QString& state, bool charging)
{
    pane::showText(m_ui->m_pLineEditSysOpeMode, state);
    m_ui->m_pWidgetBatterySOC->setCharging(charging);
}

void GBT27931Widget::display(const ChmInfo& info)
{
    m_handshake->setProtocolVersion(QString::asprintf("V%d.%d", info.majorVersion, info.minorVersion));
    m_handshake->setChmLed(BusStatusLEDWidget::Green);
}

void GBT27931Widget::display(const BhmInfo&)
{
    m_handshake->setBhmLed(BusStatusLEDWidget::Green);
}

void GBT27931Widget::display(const CrmInfo& info)
{
    m_handshake->setRecognized(info.recognition == kConfirmedCode ? BusStatusLEDWidget::Green
                                                                  : BusStatusLEDWidget::Gray);
    m_handshake->setChargerNumber(info.chargerNumber);
    m_handshake->setAreaCode(info.areaCode);
}

void GBT27931Widget::display(const BrmInfo& info)
{
    m_handshake->setBatteryType(info.batteryType);
    m_handshake->setRatedCapacity(info.ratedCapacity);
    m_handshake->setRatedVoltage(info.ratedVoltage);
    m_handshake->setManufacturer(info.manufacturer);
    m_handshake->setBatterySerial(info.batterySerial);
    m_handshake->setProductionDate(info.productionYear, info.productionMonth, info.productionDay);
    m_handshake->setChargeCount(info.chargeCount);
    m_handshake->setPropertyRight(info.propertyRight);
    m_handshake->setVin(info.vin);
    m_handshake->setBmsVersion(info.softwareSerial, info.softwareYear, info.softwareMonth, info.softwareDay);
}

void GBT27931Widget::display(const BcpInfo& info)
{
    m_parameters->showBCP(info);
    m_ui->m_pWidgetBatterySOC->setValue(info.soc);
}

void GBT27931Widget::display(const CtsTime& time)
{
    m_parameters->showCTS(time);
}

void GBT27931Widget::display(const CmlInfo& info)
{
    m_parameters->showCML(info);
}

void GBT27931Widget::display(const BroInfo& info)
{
    m_parameters->showBRO(info.code);
}

void GBT27931Widget::display(const CroInfo& info)
{
    m_parameters->showCRO(info.code);
}

void GBT27931Widget::display(const BclInfo& info)
{
    m_charging->showBCL(info);
    showState(tr("Charging"), true);
}

void GBT27931Widget::display(const BcsInfo& info)
{
    m_charging->showBCS(info);
    m_ui->m_pWidgetTotalVoltage->setValue(info.measuredVoltage);
    m_ui->m_pWidgetTotalCurrent->setValue(info.measuredCurrent);
    pane::showText(m_ui->m_pLineEditSysOpeMode, tr("Charging"));
    m_ui->m_pWidgetBatterySOC->setValue(info.soc);
    pane::showText(m_ui->m_pLineEditBMSClock,
                   QString::asprintf("%02d:%02d:00", info.remainingMinutes / 60, info.remainingMinutes % 60));
}

void GBT27931Widget::display(const CcsInfo& info)
{
    m_charging->showCCS(info);
}

void GBT27931Widget::display(const BsmInfo& info)
{
    m_batteryStatus->showBSM(info);
}

void GBT27931Widget::display(const BmvInfo& info)
{
    m_cellVoltages->showBMV(info.cells);
}

void GBT27931Widget::display(const BmtInfo& info)
{
    m_temperatures->showBMT(info.temperatures);
}

void GBT27931Widget::display(const BstInfo& info)
{
    m_charging->showBST(info);
}

void GBT27931Widget::display(const CstInfo& info)
{
    m_charging->showCST(info);
}

void GBT27931Widget::display(const BsdInfo& info)
{
    m_end->showBSD(info);
    showState(tr("End of charging"), false);
}

void GBT27931Widget::display(const CsdInfo& info)
{
    m_end->showCSD(info);
}

void GBT27931Widget::display(const BemInfo& info)
{
    showState(tr("Charging failure"), false);
    m_errors->showBEM(info);
}

void GBT27931Widget::display(const CemInfo& info)
{
    showState(tr("Charging failure"), false);
    m_errors->showCEM(info);
}
