#include "tools/offline/channalpagewidget.h"

#include "common/hextext.h"
#include "drivers/include/ovix.h"
#include "ui_channalpagewidget.h"

#include <QJsonObject>

#include <algorithm>
#include <span>

namespace {

/// A bit rate and its timing register word for the 60 MHz controller clock.
struct Rate {
    const char* text;
    quint32 word;
};
using Rates = std::span<const Rate>;

constexpr Rate kArbitrationRates[] = {
    {"5K", 0x01F31302},   {"10K", 0x00F91302},  {"20K", 0x007C1302},  {"40K", 0x00630A02},   {"50K", 0x00311302},
    {"80K", 0x001D1204},  {"100K", 0x00181302}, {"125K", 0x00131302}, {"200K", 0x00130A02},  {"250K", 0x00091302},
    {"400K", 0x00090A02}, {"500K", 0x00070A02}, {"800K", 0x00021006}, {"1000K", 0x00040702},
};
// 2M and 4M sample at 80 %, and so differ from the analyser's words.
constexpr Rate kDataRates[] = {
    {"100K", 0x001D0E30}, {"125K", 0x001F0A20}, {"200K", 0x00130A20}, {"250K", 0x000F0A20},
    {"400K", 0x00090A20}, {"500K", 0x00070A20}, {"800K", 0x000E0200}, {"1M", 0x00020D40},
    {"2M", 0x00010A20},   {"3M", 0x00000D40},   {"4M", 0x00000A20},   {"5M", 0x00000720},
};
constexpr int kWordDigits = 8;

/// The entry after the listed rates is "Customize".
void offerRates(QComboBox* selector, Rates rates)
{
    for (const Rate& rate : rates)
        selector->addItem(rate.text);
    selector->addItem(ChannalPageWidget::tr("Customize"));
}

void followSelector(QLineEdit* line, Rates rates, int index)
{
    const bool listed = std::size_t(index) < rates.size();
    line->setReadOnly(listed);
    if (listed)
        line->setText(text::hex(rates[index].word, kWordDigits));
}

void showWord(QComboBox* selector, QLineEdit* line, Rates rates, quint32 word)
{
    selector->setCurrentIndex(int(std::ranges::find(rates, word, &Rate::word) - rates.begin()));
    line->setText(text::hex(word, kWordDigits));
}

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

    offerRates(ui->m_pComboBoxBautRate, kArbitrationRates);
    offerRates(ui->m_pComboBoxDataBaut, kDataRates);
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
    followSelector(ui->m_pLineEditRegister, kArbitrationRates, nIndex);
}

void ChannalPageWidget::onComBoxDBaudRateIndexChanged(int nIndex)
{
    followSelector(ui->m_pLineEditDataBaut, kDataRates, nIndex);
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
    showWord(ui->m_pComboBoxBautRate, ui->m_pLineEditRegister, kArbitrationRates, word);
}

void ChannalPageWidget::showDataWord(quint32 word)
{
    showWord(ui->m_pComboBoxDataBaut, ui->m_pLineEditDataBaut, kDataRates, word);
}
