#include "tarvelon/device/channelparamwidget.h"

#include "common/hextext.h"
#include "tarvelon/core/frame.h"
#include "tarvelon/device/filterdialog.h"
#include "ui_channelparamwidget.h"
#include "widgets/rateselector.h"
#include "widgets/storedchoice.h"

namespace {

constexpr int kDefaultArbitrationIndex = 6; // 100K
constexpr int kDefaultDataIndex = 1;        // 125K

} // namespace

ChannelParamWidget::ChannelParamWidget(uint8_t channel, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ChannelParamWidget>()), m_nChannel(channel)
{
    ui->setupUi(this);
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui->m_pComboBoxProtocol, indexChanged, this, &ChannelParamWidget::onComBoxProtocolIndexChanged);
    connect(ui->m_pComboBoxProtocol, indexChanged, this, &ChannelParamWidget::setISOEnbale);
    connect(ui->m_comboBoxABaudRate, indexChanged, this, &ChannelParamWidget::onComBoxABaudRate);
    connect(ui->m_comboBoxDBaudRate, indexChanged, this, &ChannelParamWidget::onComBoxDBaudRateIndexChanged);
    connect(ui->m_pPushButtonFilter, &QPushButton::clicked, this, &ChannelParamWidget::onPushButtonFilterClicked);
    connect(ui->checkFilter, &QCheckBox::stateChanged, this, &ChannelParamWidget::OnFilter);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &ChannelParamWidget::Oncontrol);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &ChannelParamWidget::channgePro);

    rateselector::fill(ui->m_comboBoxABaudRate, bittiming::kArbitrationPresets, tr("Customize"));
    rateselector::fill(ui->m_comboBoxDBaudRate, bittiming::kDataPresets, tr("Customize"));
    setArbitrationIndex(kDefaultArbitrationIndex);
    setDataIndex(kDefaultDataIndex);
    onComBoxProtocolIndexChanged(getProtocolIndex());
    ui->label_3->hide();
    ui->checkBox->hide();
}

ChannelParamWidget::~ChannelParamWidget() = default;

Ovix_CANFD_InitConfig ChannelParamWidget::getData() const
{
    Ovix_CANFD_InitConfig config{};
    config.protocol = static_cast<uint8_t>(getProtocolIndex());
    config.fdStandard = static_cast<uint8_t>(ui->m_pComboBoxCANFDNorm->currentIndex());
    config.arbitrationTiming = getArbitrationTiming();
    config.dataTiming = text::parseHex(getDataText()).value_or(0);
    config.workMode = static_cast<uint8_t>(getWorkModeIndex());

    // Its reports speak for the window that opens the device.
    FilterDialog editor(m_nChannel, window());
    const FilterBlock block = ui->checkFilter->isChecked() ? editor.filterData() : FilterDialog::defaultFilterData();
    config.standardFilterCount = block.standardCount;
    std::ranges::copy(block.standard, config.standardFilters);
    config.extendedFilterCount = block.extendedCount;
    std::ranges::copy(block.extended, config.extendedFilters);
    return config;
}

bool ChannelParamWidget::hasValidTiming() const
{
    return text::parseHex(getArbitrationText()) &&
           (getProtocolIndex() != ovix::ProtocolFdBrs || text::parseHex(getDataText()));
}

uint8_t ChannelParamWidget::getProtocolCode() const
{
    return static_cast<uint8_t>(kindOfProtocolIndex(getProtocolIndex()));
}

int ChannelParamWidget::getProtocolIndex() const
{
    return ui->m_pComboBoxProtocol->currentIndex();
}

int ChannelParamWidget::getWorkModeIndex() const
{
    return ui->m_pComboBoxWorkMode->currentIndex();
}

int ChannelParamWidget::getArbitrationIndex() const
{
    return ui->m_comboBoxABaudRate->currentIndex();
}

int ChannelParamWidget::getDataIndex() const
{
    return ui->m_comboBoxDBaudRate->currentIndex();
}

QString ChannelParamWidget::getArbitrationText() const
{
    return ui->m_pLineEditAVal->text();
}

QString ChannelParamWidget::getDataText() const
{
    return ui->m_pLineEditDVal->text();
}

uint32_t ChannelParamWidget::getArbitrationTiming() const
{
    return text::parseHex(getArbitrationText()).value_or(0);
}

uint32_t ChannelParamWidget::getDataTiming() const
{
    return getProtocolIndex() == ovix::ProtocolFdBrs ? text::parseHex(getDataText()).value_or(0) : 0;
}

void ChannelParamWidget::setProtocolIndex(int index)
{
    followProtocolIndex(index);
    ui->m_pComboBoxCANFDNorm->setEnabled(getProtocolIndex() != ovix::ProtocolCan);
}

void ChannelParamWidget::followProtocolIndex(int index)
{
    selectIfListed(ui->m_pComboBoxProtocol, index);
}

void ChannelParamWidget::setWorkModeIndex(int index)
{
    selectIfListed(ui->m_pComboBoxWorkMode, index);
}

void ChannelParamWidget::setArbitrationIndex(int index)
{
    selectIfListed(ui->m_comboBoxABaudRate, index);
}

void ChannelParamWidget::setDataIndex(int index)
{
    selectIfListed(ui->m_comboBoxDBaudRate, index);
}

void ChannelParamWidget::setArbitrationText(const QString& text)
{
    ui->m_pLineEditAVal->setText(text);
}

void ChannelParamWidget::setDataText(const QString& text)
{
    ui->m_pLineEditDVal->setText(text);
}

void ChannelParamWidget::showUnifiedBox()
{
    ui->label_3->show();
    ui->checkBox->show();
}

void ChannelParamWidget::setUnifiedChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

void ChannelParamWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->m_comboBoxABaudRate->setItemText(kCustomArbitrationIndex, tr("Customize"));
        ui->m_comboBoxDBaudRate->setItemText(kCustomDataIndex, tr("Customize"));
    }
    QWidget::changeEvent(event);
}

void ChannelParamWidget::onComBoxProtocolIndexChanged(int nIndex)
{
    for (QWidget* widget : QWidgetList{ui->label_7, ui->m_comboBoxDBaudRate, ui->label_6, ui->m_pLineEditDVal})
        widget->setVisible(nIndex == ovix::ProtocolFdBrs);
}

void ChannelParamWidget::onComBoxABaudRate(int nIndex)
{
    rateselector::follow(ui->m_pLineEditAVal, bittiming::kArbitrationPresets, nIndex);
}

void ChannelParamWidget::onComBoxDBaudRateIndexChanged(int nIndex)
{
    rateselector::follow(ui->m_pLineEditDVal, bittiming::kDataPresets, nIndex);
}

void ChannelParamWidget::onPushButtonFilterClicked()
{
    FilterDialog(m_nChannel, this).exec();
}

void ChannelParamWidget::OnFilter(int state)
{
    ui->m_pPushButtonFilter->setEnabled(state == Qt::Checked);
}

void ChannelParamWidget::Oncontrol(int state)
{
    Q_EMIT showSig(state);
    unifiedChannelState = static_cast<uint16_t>(state);
}

void ChannelParamWidget::channgePro(int state)
{
    if (state != Qt::Unchecked)
        Q_EMIT channgeP(getProtocolIndex());
}

void ChannelParamWidget::setISOEnbale()
{
    ui->m_pComboBoxCANFDNorm->setEnabled(getProtocolIndex() != ovix::ProtocolCan);
    channgePro(unifiedChannelState);
}
