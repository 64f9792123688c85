#pragma once

#include "platform/fanwick/fancydialog.h"
#include "tarvelon/device/ovixcanfdinterface.h"

#include <array>
#include <memory>

class ChannelParamWidget;
class ChannelParamWidgetNet;

namespace Ui {
class OpenDeviceDialog;
}

// Lets the user choose an adapter and its channel parameters. It ends as Accepted only with the device open and every
// channel started; after a failure it says so and stays open.
class OpenDeviceDialog : public FancyDialog
{
    Q_OBJECT

public:
    explicit OpenDeviceDialog(QWidget* parent = nullptr);
    ~OpenDeviceDialog() override;

    // Also applies the stored display capacity and sees to it that the frame table has columns.
    void loadSettings();
    void saveSettings() const;

    uint8_t getChannelCount() const { return m_nChannelCount; }
    uint8_t getDeviceIndex() const;
    QString getDeviceName() const;
    bool isUsbDevice() const;

    // These read the channel's own page, also while unifiedChannelState says that page 0 holds for all.
    uint8_t getProtocolCode(uint8_t channel) const;
    int getProtocolIndex(uint8_t channel) const;
    uint32_t getArbitrationTiming(uint8_t channel) const;
    uint32_t getDataTiming(uint8_t channel) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class StartResult { Started, InitFailed, StartFailed };

    void onComBoxDeviceTypeIndexChanged(int nIndex);
    void onComBoxDeviceTypeChanged(int nIndex);
    void onPushButtonOpenClicked();
    void onSetChannelWidget();
    void onSetNetWidget();
    void ParameterState(int state);
    void channgeP(int protocolIndex);
    void setDeviceTypeItemData(int port);
    void setDeviceType(int port);

    int deviceTypeCode() const;
    int sourcePage(int channel) const;
    StartResult startChannels(OvixCANFDInterface& driver) const;

    // The driver's device type for each device type code.
    static constexpr std::array<uint16_t, 10> m_arrDriverType{1, 2, 11, 12, 3, 4, 13, 14, 7, 8};

    std::unique_ptr<Ui::OpenDeviceDialog> ui;
    std::array<ChannelParamWidget*, OvixCANFDInterface::kMaxChannels> m_pChannelParamWidget{};
    std::array<ChannelParamWidgetNet*, OvixCANFDInterface::kMaxChannels> m_pChannelParamWidgetNet{};
    int m_nShowState = Qt::Unchecked; // of the "Unified channel" box
    uint8_t m_nChannelCount = 1;
    uint8_t m_nDevicePort = 0;
};
