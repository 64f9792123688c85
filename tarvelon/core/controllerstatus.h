#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <span>

/// USB and network adapters arrange the bytes of an error frame differently.
enum class StatusLayout { Usb, Network };

constexpr StatusLayout statusLayoutOf(int driverFamily)
{
    return driverFamily == 0 ? StatusLayout::Usb : StatusLayout::Network;
}

/// The state of the adapter's CAN controller, read from the first eight data bytes of an error frame.
/// The words are translated, and empty where the layout has none for the bytes at hand.
struct ControllerStatus {
    Q_DECLARE_TR_FUNCTIONS(ControllerStatus)

public:
    static constexpr std::size_t kByteCount = 8;

    /// `data` holds at least `kByteCount` bytes.
    static ControllerStatus decode(std::span<const std::uint8_t> data, StatusLayout layout);

    /// "REC:0,TEC:8;LEC:Response error;EP:Negative error;EW:Error warning;BO:On line"
    QString tableText() const;
    /// The same without the comma.
    QString csvText() const;
    /// The last error for a column of its own, in which a USB adapter's lack of one reads "No error".
    QString lastErrorCell() const;

    StatusLayout layout = StatusLayout::Usb;
    int receiveErrors = 0;
    int transmitErrors = 0;
    QString lastError;
    QString errorPassive;
    QString errorWarning;
    QString busOff;

private:
    static QString errorCodeText(int code);
    static ControllerStatus decodeUsb(std::span<const std::uint8_t> data);
    static ControllerStatus decodeNetwork(std::span<const std::uint8_t> data);
    QString text(QChar counterSeparator) const;
};

/// The status of an error frame as a CSV log holds it.
QString errorFrameText(std::span<const std::uint8_t> data, StatusLayout layout);
