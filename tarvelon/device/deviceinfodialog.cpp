#include "tarvelon/device/deviceinfodialog.h"

#include "common/textdecoding.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "ui_deviceinfodialog.h"

namespace {

constexpr int kLabelWidth = 140;

// A text that fills its field has no terminator.
template <size_t Size>
QString paddedText(const char (&field)[Size])
{
    return text::decode(QByteArray(field, static_cast<int>(qstrnlen(field, Size))));
}

QString versionText(const uint8_t (&version)[3])
{
    return QString::asprintf("%d.%d.%d", version[0], version[1], version[2]);
}

} // namespace

DeviceInfoDialog::DeviceInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const QStringList editions{"Alder", "Birch", "Cedar"};
    const QStringList interfaces{"USB", "miniPCIe", "PCIe", "Bluetooth", "Bluetooth+USB", "LAN", "WIFI", "LAN+WIFI"};
    const QStringList canFdSupport{"No CANFD", "Is CANFD"};

    Ui::DeviceInfoDialog ui;
    ui.setupUi(this);
    const Ovix_DeviceInfo info = OvixCANFDInterface::getInstance()->deviceInfo();
    ui.m_pLineEditDevName->setText(paddedText(info.deviceName));
    ui.m_pLineEditChannelCount->setText(QString::number(info.channelCount));
    ui.m_pLineEditHWVer->setText(versionText(info.hardwareVersion));
    ui.m_pLineEditFWVer->setText(versionText(info.firmwareVersion));
    ui.m_pLineEditSN->setText(paddedText(info.serialNumber));
    ui.m_pLineEditPV->setText(editions.value(info.edition));
    ui.m_pLineEditIT->setText(interfaces.value(info.interfaceKind));
    ui.m_pLineEditSD->setText(canFdSupport.value(info.canFd));

    for (QLabel* label : findChildren<QLabel*>())
        label->setFixedWidth(kLabelWidth);
}
