#include "tarvelon/device/opendevicedialog.h"

#include "common/configfile.h"
#include "tarvelon/device/channelparamwidget.h"
#include "tarvelon/device/channelparamwidgetnet.h"
#include "tarvelon/device/devicesettings.h"
#include "ui_opendevicedialog.h"
#include "widgets/storedchoice.h"

#include <QMessageBox>

namespace {

// An interface and its models, whose codes follow each other. Model n has 2^n channels.
struct Port {
    const char* name;
    int firstCode;
    int modelCount;
};

constexpr std::array<Port, 6> kPorts{
    {{"USB", 0, 4}, {"NET", 4, 4}, {"WIFI", 8, 2}, {"PCle", 0, 4}, {"MiniPCle", 0, 4}, {"M.2", 0, 4}}};
constexpr int kWifiPort = 2;
constexpr int kDeviceIndexCount = 13;
constexpr QSize kDialogSize(470, 350);

constexpr int channelCountOf(int model)
{
    return 1 << model;
}

QString tabTitle(int channel)
{
    return OpenDeviceDialog::tr("Channel") + " " + QString::number(channel);
}

} // namespace

OpenDeviceDialog::OpenDeviceDialog(QWidget* parent) : FancyDialog(parent), ui(std::make_unique<Ui::OpenDeviceDialog>())
{
    unifiedChannelState = Qt::Unchecked;
    setSkinFile(":/Tarvelon/Resources/backgroud.png");
    setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    setWindowTitle(tr("Open device"));
    ui->setupUi(getCenterWidget());
    setFixedSize(kDialogSize);

    for (uint8_t channel = 0; channel < OvixCANFDInterface::kMaxChannels; ++channel) {
        m_pChannelParamWidget[channel] = new ChannelParamWidget(channel, this);
        m_pChannelParamWidget[channel]->hide();
        // Only the first network page is ever shown; the others carry their stored groups through.
        m_pChannelParamWidgetNet[channel] = new ChannelParamWidgetNet;
        ui->m_pWidgetNet->addWidget(m_pChannelParamWidgetNet[channel]);
    }

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui->m_pPushButtonOpen, &QPushButton::clicked, this, &OpenDeviceDialog::onPushButtonOpenClicked);
    connect(ui->m_pComboBoxDeviceType, indexChanged, this, &OpenDeviceDialog::onComBoxDeviceTypeIndexChanged);
    connect(ui->m_pComboBoxDevicePort, indexChanged, this, &OpenDeviceDialog::onComBoxDeviceTypeChanged);
    connect(m_pChannelParamWidget[0], &ChannelParamWidget::showSig, this, &OpenDeviceDialog::ParameterState);
    connect(m_pChannelParamWidget[0], &ChannelParamWidget::channgeP, this, &OpenDeviceDialog::channgeP);

    for (int index = 0; index < kDeviceIndexCount; ++index)
        ui->m_pComboBoxDeviceIndex->addItem(QString::number(index));
    for (const Port& port : kPorts)
        ui->m_pComboBoxDevicePort->addItem(port.name);
}

OpenDeviceDialog::~OpenDeviceDialog() = default;

void OpenDeviceDialog::loadSettings()
{
    ConfigFile settings;
    selectIfListed(ui->m_pComboBoxDevicePort, settings.value("OpenDevice/DevicePort").toInt());
    selectIfListed(ui->m_pComboBoxDeviceType, settings.value("OpenDevice/DeviceType").toInt());
    m_pChannelParamWidget[0]->showUnifiedBox();
    m_pChannelParamWidget[0]->setUnifiedChecked(settings.value("OpenDevice/ShowState").toUInt() != 0);
    loadDisplayCapacity(settings);

    const int groups = std::min(settings.value("OpenDevice/ChannelCount").toInt(), OvixCANFDInterface::kMaxChannels);
    for (int channel = 0; channel < groups; ++channel) {
        if (isUsbDevice())
            loadChannel(settings, channel, *m_pChannelParamWidget[channel]);
        else
            loadChannel(settings, channel, *m_pChannelParamWidgetNet[channel]);
    }
    ensureColumnSelection(settings);
}

void OpenDeviceDialog::saveSettings() const
{
    ConfigFile settings;
    settings.setValue("OpenDevice/DevicePort", ui->m_pComboBoxDevicePort->currentIndex());
    settings.setValue("OpenDevice/DeviceType", ui->m_pComboBoxDeviceType->currentIndex());
    settings.setValue("OpenDevice/DeviceIndex", 0);
    settings.setValue("OpenDevice/ChannelCount", int{m_nChannelCount});
    settings.setValue("OpenDevice/ShowState", m_nShowState);
    for (int channel = 0; channel < m_nChannelCount; ++channel) {
        if (isUsbDevice())
            saveChannel(settings, channel, *m_pChannelParamWidget[sourcePage(channel)]);
        else
            saveChannel(settings, channel, *m_pChannelParamWidgetNet[sourcePage(channel)]);
    }
}

uint8_t OpenDeviceDialog::getDeviceIndex() const
{
    return static_cast<uint8_t>(ui->m_pComboBoxDeviceIndex->currentIndex());
}

QString OpenDeviceDialog::getDeviceName() const
{
    return ui->m_pComboBoxDevicePort->currentText() + ui->m_pComboBoxDeviceType->currentText();
}

bool OpenDeviceDialog::isUsbDevice() const
{
    return ovix::isUsbDeviceType(m_arrDriverType[deviceTypeCode()]);
}

uint8_t OpenDeviceDialog::getProtocolCode(uint8_t channel) const
{
    return m_pChannelParamWidget.at(channel)->getProtocolCode();
}

int OpenDeviceDialog::getProtocolIndex(uint8_t channel) const
{
    return m_pChannelParamWidget.at(channel)->getProtocolIndex();
}

uint32_t OpenDeviceDialog::getArbitrationTiming(uint8_t channel) const
{
    return m_pChannelParamWidget.at(channel)->getArbitrationTiming();
}

uint32_t OpenDeviceDialog::getDataTiming(uint8_t channel) const
{
    return m_pChannelParamWidget.at(channel)->getDataTiming();
}

void OpenDeviceDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Open device"));
        ui->retranslateUi(getCenterWidget());
    }
    FancyDialog::changeEvent(event);
}

void OpenDeviceDialog::onComBoxDeviceTypeIndexChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    m_nChannelCount = static_cast<uint8_t>(channelCountOf(nIndex));
    setDeviceType(m_nDevicePort);
}

void OpenDeviceDialog::onComBoxDeviceTypeChanged(int nIndex)
{
    m_nDevicePort = static_cast<uint8_t>(nIndex);
    setDeviceTypeItemData(nIndex);
}

void OpenDeviceDialog::setDeviceTypeItemData(int port)
{
    QComboBox* models = ui->m_pComboBoxDeviceType;
    const int previousModel = models->currentIndex();
    models->clear();
    for (int model = 0; model < kPorts.at(port).modelCount; ++model)
        models->addItem(QString("FD-%1CH").arg(channelCountOf(model)));
    if (port != kWifiPort)
        selectIfListed(models, previousModel);
}

void OpenDeviceDialog::setDeviceType(int port)
{
    if (ovix::isUsbDeviceType(m_arrDriverType[kPorts.at(port).firstCode]))
        onSetChannelWidget();
    else
        onSetNetWidget();
}

void OpenDeviceDialog::onSetChannelWidget()
{
    // While the old tabs are still there: a page whose tab goes away disabled would stay so.
    m_pChannelParamWidget[0]->setUnifiedChecked(false);
    ui->m_pWidgetNet->hide();
    ui->m_pTabWidgetChannel->clear();
    for (int channel = 0; channel < m_nChannelCount; ++channel)
        ui->m_pTabWidgetChannel->addTab(m_pChannelParamWidget[channel], tabTitle(channel));
    ui->m_pTabWidgetChannel->show();
}

void OpenDeviceDialog::onSetNetWidget()
{
    ui->m_pTabWidgetChannel->hide();
    ui->m_pWidgetNet->show();
}

void OpenDeviceDialog::ParameterState(int state)
{
    m_nShowState = state;
    for (int tab = 1; tab < ui->m_pTabWidgetChannel->count(); ++tab)
        ui->m_pTabWidgetChannel->setTabEnabled(tab, state == Qt::Unchecked);
}

void OpenDeviceDialog::channgeP(int protocolIndex)
{
    for (int channel = 1; channel < m_nChannelCount; ++channel)
        m_pChannelParamWidget[channel]->followProtocolIndex(protocolIndex);
}

int OpenDeviceDialog::deviceTypeCode() const
{
    const int model = ui->m_pComboBoxDeviceType->currentIndex();
    return model < 0 ? 0 : kPorts.at(m_nDevicePort).firstCode + model;
}

int OpenDeviceDialog::sourcePage(int channel) const
{
    return m_nShowState == Qt::Unchecked ? channel : 0;
}

void OpenDeviceDialog::onPushButtonOpenClicked()
{
    const auto driver = OvixCANFDInterface::getInstance();
    const uint16_t type = m_arrDriverType[deviceTypeCode()];
    if (!driver->loadLibrary(type)) {
        QMessageBox::information(this, tr("Hit"), tr("Initialization of dynamic library failed."));
        return;
    }
    if (!driver->openDevice(type, getDeviceIndex())) {
        QMessageBox::information(this, tr("Hit"), tr("Failed to open device."));
        return;
    }

    const StartResult result = startChannels(*driver);
    if (result == StartResult::Started) {
        accept();
        return;
    }
    // Closing alone would leave the started channels on the bus.
    driver->resetChannels();
    driver->closeDevice();
    driver->unloadLibrary();
    if (result == StartResult::InitFailed)
        QMessageBox::information(this, tr("Hit"), tr("Initialization channel failed."));
    else
        QMessageBox::information(this, "Hit", "Start channel failed.");
}

OpenDeviceDialog::StartResult OpenDeviceDialog::startChannels(OvixCANFDInterface& driver) const
{
    // Every page is checked before the first channel goes on the bus.
    std::vector<Ovix_CANFD_InitConfig> configs(m_nChannelCount);
    if (isUsbDevice()) {
        for (int channel = 0; channel < m_nChannelCount; ++channel) {
            const ChannelParamWidget* page = m_pChannelParamWidget[channel];
            if (sourcePage(channel) != channel)
                configs[channel] = configs[0];
            else if (page->hasValidTiming())
                configs[channel] = page->getData();
            else
                return StartResult::InitFailed;
        }
    } else if (m_pChannelParamWidgetNet[0]->hasValidPorts()) {
        driver.setNetworkAddresses(m_pChannelParamWidgetNet[0]->getData());
    } else {
        return StartResult::InitFailed;
    }

    for (int channel = 0; channel < m_nChannelCount; ++channel) {
        if (!driver.initChannel(channel, configs[channel]))
            return StartResult::InitFailed;
        if (!driver.startChannel(channel))
            return StartResult::StartFailed;
    }
    return StartResult::Started;
}
