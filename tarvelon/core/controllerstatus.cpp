#include "tarvelon/core/controllerstatus.h"

namespace {

constexpr std::uint8_t kUsbErrorCodeMask = 0x07;
constexpr std::uint8_t kUsbErrorPassive = 0x20;
constexpr std::uint8_t kUsbErrorWarning = 0x40;
constexpr std::uint8_t kUsbBusOff = 0x80;

constexpr std::uint8_t kNetworkNoErrorCode = 7;
constexpr std::uint8_t kNetworkWarningState = 0xE2;
constexpr std::uint8_t kNetworkPassiveState = 0xE3;
constexpr std::uint8_t kNetworkBusOffState = 0xE4;

} // namespace

ControllerStatus ControllerStatus::decode(std::span<const std::uint8_t> data, StatusLayout layout)
{
    return layout == StatusLayout::Usb ? decodeUsb(data) : decodeNetwork(data);
}

QString ControllerStatus::errorCodeText(int code)
{
    switch (code) {
    case 1:
        return tr("Bit stuffing error");
    case 2:
        return tr("Wrong format");
    case 3:
        return tr("Response error");
    case 4:
        return tr("Bit1 error");
    case 5:
        return tr("Bit0 error");
    case 6:
        return tr("CRC error");
    default:
        return {};
    }
}

ControllerStatus ControllerStatus::decodeUsb(std::span<const std::uint8_t> data)
{
    const std::uint8_t state = data[7];
    ControllerStatus status;
    status.receiveErrors = data[2];
    status.transmitErrors = data[3];
    status.lastError = errorCodeText(state & kUsbErrorCodeMask);
    // These two words look swapped, but existing logs hold them this way.
    status.errorPassive = state & kUsbErrorPassive ? tr("Wrong activity") : tr("Negative error");
    status.errorWarning = state & kUsbErrorWarning ? tr("Error warning") : tr("No warning");
    status.busOff = state & kUsbBusOff ? tr("Off line") : tr("On line");
    return status;
}

ControllerStatus ControllerStatus::decodeNetwork(std::span<const std::uint8_t> data)
{
    const std::uint8_t state = data[0];
    ControllerStatus status;
    status.layout = StatusLayout::Network;
    status.receiveErrors = data[3];
    status.transmitErrors = data[4];
    status.lastError = data[1] == kNetworkNoErrorCode ? tr("No error Type") : errorCodeText(data[1]);
    if (state >= kNetworkWarningState && state <= kNetworkBusOffState) {
        status.errorPassive = state == kNetworkPassiveState ? tr("Negative error") : tr("Wrong activity");
        status.errorWarning = state == kNetworkWarningState ? tr("Error warning") : tr("No warning");
        status.busOff = state == kNetworkBusOffState ? tr("Off line") : tr("No warning");
    }
    return status;
}

QString ControllerStatus::text(QChar counterSeparator) const
{
    QString line =
        tr("REC:") + QString::number(receiveErrors) + counterSeparator + "TEC:" + QString::number(transmitErrors) + ';';
    if (layout == StatusLayout::Network || !lastError.isEmpty())
        line += "LEC:" + lastError;
    line += ";EP:" + errorPassive;
    if (!errorPassive.isEmpty())
        line += ";EW:" + errorWarning + ";BO:" + busOff;
    return line;
}

QString ControllerStatus::tableText() const
{
    return text(',');
}

QString ControllerStatus::csvText() const
{
    return text(' ');
}

QString ControllerStatus::lastErrorCell() const
{
    return layout == StatusLayout::Usb && lastError.isEmpty() ? tr("No error") : lastError;
}

QString errorFrameText(std::span<const std::uint8_t> data, StatusLayout layout)
{
    return ControllerStatus::decode(data, layout).csvText();
}
