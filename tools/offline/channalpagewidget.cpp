#include "tools/offline/channalpagewidget.h"

#include "common/hextext.h"
#include "drivers/include/ovix.h"
#include "ui_channalpagewidget.h"
#include "widgets/rateselector.h"

#include <QJsonObject>

namespace {

// The analyser's rates, but for one name and for two words that sample at 80 % here.
constexpr auto kArbitrationRates = [] {
    auto rates = bittiming::kArbitrationPresets;
    rates[13].name = "1000K";
    return rates;
}();
constexpr auto kDataRates = [] {
    auto rates = bittiming::kDataPresets;
    rates[8] = {"2M", 0x00010A20};
    rates[10] = {"4M", 0x00000A20};
    return rates;
}();

std::optional<quint32> storedWord(const QJsonValue& value)
{
    return text::parseHex(value.toString().remove("0x"));
}

} // namespace

ChannalPageWidget::ChannalPageWidget(int channel, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ChannalPageWidget>()), m_channel(channel)
{
    ui->setupUi(this);
    ui->gridLayout->setColumnStretch(ui->gridLayout->columnCount(), 1);
    ui->gridLayout->setRowStretch(ui->gridLayout->rowCount(), 1);

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui->m_pComboBoxBautRate, indexChanged, this, &ChannalPageWidget::onComBoxABaudRate);
    connect(ui->m_pComboBoxDataBaut, indexChanged, this, &ChannalPageWidget::onComBoxDBaudRateIndexChanged);
    connect(ui->m_pComboBoxProtocol, indexChanged, this, &ChannalPageWidget::onComBoxProtrolIndexChnged);

    rateselector::fill(ui->m_pComboBoxBautRate, kArbitrationRates, tr("Customize"));
    rateselector::fill(ui->m_pComboBoxDataBaut, kDataRates, tr("Customize"));
    ui->m_pComboBoxBautRate->setCurrentText("250K");
    ui->m_pComboBoxDataBaut->setCurrentText("1M");
    ui->m_pComboBoxProtocol->setCurrentIndex(ovix::ProtocolFdBrs);
}

ChannalPageWidget::~ChannalPageWidget() = default;

std::optional<offline::Ovix_CANParam> ChannalPageWidget::getCANParam() const
{
    const auto arbitration = text::parseHex(ui->m_pLineEditRegister->text());
    const auto data = text::parseHex(ui->m_pLineEditDataBaut->text());
    const int protocol = ui->m_pComboBoxProtocol->currentIndex();
    const int standard = ui->m_pComboBoxStandard->currentIndex();
    if (!arbitration || !data || protocol < 0 || standard < 0)
        return std::nullopt;
    return offline::Ovix_CANParam{.arbitrationTiming = *arbitration,
                                  .dataTiming = *data,
                                  .protocol = protocol != ovix::ProtocolCan,
                                  .fdStandard = standard,
                                  .bitRateSwitch = protocol == ovix::ProtocolFdBrs};
}

void ChannalPageWidget::setCANParam(const offline::Ovix_CANParam& param)
{
    ui->m_pComboBoxStandard->setCurrentIndex(param.fdStandard);
    if (param.bitRateSwitch == 1)
        ui->m_pComboBoxProtocol->setCurrentIndex(ovix::ProtocolFdBrs);
    else if (param.bitRateSwitch == 0)
        ui->m_pComboBoxProtocol->setCurrentIndex(param.protocol);
    showArbitrationWord(param.arbitrationTiming);
    showDataWord(param.dataTiming);
}

QJsonObject ChannalPageWidget::toJson() const
{
    return {{"ChannalID", m_channel},
            {"BaudRate", ui->m_pLineEditRegister->text()},
            {"DataRate", ui->m_pLineEditDataBaut->text()},
            {"Protocol", QString::number(ui->m_pComboBoxProtocol->currentIndex())},
            {"Standard", QString::number(ui->m_pComboBoxStandard->currentIndex())}};
}

void ChannalPageWidget::fromJson(const QJsonObject& object)
{
    if (const auto word = storedWord(object["BaudRate"]))
        showArbitrationWord(*word);
    if (const auto word = storedWord(object["DataRate"]))
        showDataWord(*word);
    ui->m_pComboBoxProtocol->setCurrentIndex(object["Protocol"].toString().toInt());
    ui->m_pComboBoxStandard->setCurrentIndex(object["Standard"].toString().toInt());
}

void ChannalPageWidget::onComBoxABaudRate(int nIndex)
{
    rateselector::follow(ui->m_pLineEditRegister, kArbitrationRates, nIndex);
}

void ChannalPageWidget::onComBoxDBaudRateIndexChanged(int nIndex)
{
    rateselector::follow(ui->m_pLineEditDataBaut, kDataRates, nIndex);
}

void ChannalPageWidget::onComBoxProtrolIndexChnged(int nIndex)
{
    if (nIndex < 0)
        return;
    const bool hasDataRate = nIndex == ovix::ProtocolFdBrs;
    ui->m_pLabelDataRate->setVisible(hasDataRate);
    ui->m_pComboBoxDataBaut->setVisible(hasDataRate);
    ui->m_pLineEditDataBaut->setVisible(hasDataRate);
}

void ChannalPageWidget::showArbitrationWord(quint32 word)
{
    rateselector::showWord(ui->m_pComboBoxBautRate, ui->m_pLineEditRegister, kArbitrationRates, word);
}

void ChannalPageWidget::showDataWord(quint32 word)
{
    rateselector::showWord(ui->m_pComboBoxDataBaut, ui->m_pLineEditDataBaut, kDataRates, word);
}
