#include "tarvelon/device/channelparamwidgetnet.h"

#include "platform/os/networkcards.h"
#include "ui_channelparamwidgetnet.h"
#include "widgets/storedchoice.h"

#include <QRegularExpression>

#include <optional>

namespace {

// 0 for a text that is no decimal number, nothing for a number that is too large.
std::optional<uint16_t> portNumber(const QString& text)
{
    static const QRegularExpression decimal(R"(^\s*\+?[0-9]+\s*$)");
    bool fits = false;
    const uint16_t port = text.toUShort(&fits);
    if (!fits && decimal.match(text).hasMatch())
        return std::nullopt;
    return port;
}

template <size_t Size>
void copyAddress(char (&field)[Size], const QString& text)
{
    text.toUtf8().toStdString().copy(field, Size - 1);
}

} // namespace

ChannelParamWidgetNet::ChannelParamWidgetNet(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ChannelParamWidgetNet>())
{
    ui->setupUi(this);
    GetLocalIpAddress();
    connect(ui->ComboBox_WorkModel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ChannelParamWidgetNet::slg_ComboBox_WorkModel);
}

ChannelParamWidgetNet::~ChannelParamWidgetNet() = default;

void ChannelParamWidgetNet::GetLocalIpAddress()
{
    for (const os::NetworkCard& card : os::networkCards())
        ui->Com_LocalIP->addItem(card.address);
}

void ChannelParamWidgetNet::slg_ComboBox_WorkModel()
{
    for (QWidget* widget : QWidgetList{ui->Label_LocalIP, ui->Com_LocalIP, ui->Label_LocalPort, ui->LineEdit_LocalPort})
        widget->setVisible(usesLocalAddress());
    for (QWidget* widget :
         QWidgetList{ui->Label_ipAddr, ui->lineEdit_IPaddr, ui->Label_WorkPort, ui->LineEdit_WorkPort})
        widget->setVisible(usesDestination());
}

bool ChannelParamWidgetNet::usesLocalAddress() const
{
    return getNetWork() != ovix::NetTcpClient;
}

bool ChannelParamWidgetNet::usesDestination() const
{
    return getNetWork() != ovix::NetTcpServer;
}

bool ChannelParamWidgetNet::hasValidPorts() const
{
    return (!usesLocalAddress() || portNumber(getLocalPort())) && (!usesDestination() || portNumber(getDestPort()));
}

IP_Info ChannelParamWidgetNet::getData() const
{
    IP_Info info{};
    info.workMode = static_cast<uint8_t>(getNetWork());
    if (usesLocalAddress()) {
        copyAddress(info.localIp, getLocalIP());
        info.localPort = portNumber(getLocalPort()).value_or(0);
    }
    if (usesDestination()) {
        copyAddress(info.destinationIp, getDestIP());
        info.destinationPort = portNumber(getDestPort()).value_or(0);
    }
    return info;
}

int ChannelParamWidgetNet::getNetWork() const
{
    return ui->ComboBox_WorkModel->currentIndex();
}

QString ChannelParamWidgetNet::getLocalIP() const
{
    return ui->Com_LocalIP->currentText();
}

QString ChannelParamWidgetNet::getLocalPort() const
{
    return ui->LineEdit_LocalPort->text();
}

QString ChannelParamWidgetNet::getDestIP() const
{
    return ui->lineEdit_IPaddr->text();
}

QString ChannelParamWidgetNet::getDestPort() const
{
    return ui->LineEdit_WorkPort->text();
}

void ChannelParamWidgetNet::setNetWork(int index)
{
    selectIfListed(ui->ComboBox_WorkModel, index);
}

void ChannelParamWidgetNet::setLocalIP(const QString& address)
{
    ui->Com_LocalIP->setCurrentText(address);
}

void ChannelParamWidgetNet::setLocalPort(const QString& port)
{
    ui->LineEdit_LocalPort->setText(port);
}

void ChannelParamWidgetNet::setDestIP(const QString& address)
{
    ui->lineEdit_IPaddr->setText(address);
}

void ChannelParamWidgetNet::setDestPort(const QString& port)
{
    ui->LineEdit_WorkPort->setText(port);
}

void ChannelParamWidgetNet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
