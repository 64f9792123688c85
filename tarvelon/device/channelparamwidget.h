#pragma once

#include "common/bittiming.h"
#include "drivers/include/ovix.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChannelParamWidget;
}

// Qt::Checked while channel 0's parameters hold for every channel; it outlives the open-device dialog. GUI thread only.
inline uint16_t unifiedChannelState = Qt::Unchecked;

// The page of the open-device dialog with the parameters of one channel of a USB adapter.
class ChannelParamWidget : public QWidget
{
    Q_OBJECT

public:
    // The positions of "Customize", behind the presets.
    static constexpr int kCustomArbitrationIndex = bittiming::kArbitrationPresets.size();
    static constexpr int kCustomDataIndex = bittiming::kDataPresets.size();

    explicit ChannelParamWidget(uint8_t channel, QWidget* parent = nullptr);
    ~ChannelParamWidget() override;

    // Reads the channel's filter file afresh, which may show the filter editor's messages.
    Ovix_CANFD_InitConfig getData() const;
    // False when a word that the protocol uses is no 32-bit hexadecimal number.
    bool hasValidTiming() const;

    // An ovix::FrameKind, whereas the index is an ovix::Protocol.
    uint8_t getProtocolCode() const;
    int getProtocolIndex() const;
    int getWorkModeIndex() const;
    int getArbitrationIndex() const;
    int getDataIndex() const;
    QString getArbitrationText() const;
    QString getDataText() const;
    uint32_t getArbitrationTiming() const;
    // 0 without bit-rate switch.
    uint32_t getDataTiming() const;

    void setProtocolIndex(int index);
    void followProtocolIndex(int index);
    void setWorkModeIndex(int index);
    void setArbitrationIndex(int index);
    void setDataIndex(int index);
    void setArbitrationText(const QString& text);
    void setDataText(const QString& text);

    void showUnifiedBox();
    void setUnifiedChecked(bool checked);

Q_SIGNALS:
    // The state of the "Unified channel" box.
    void showSig(int state);
    // The protocol position that the other pages are to follow.
    void channgeP(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void onComBoxProtocolIndexChanged(int nIndex);
    void onComBoxABaudRate(int nIndex);
    void onComBoxDBaudRateIndexChanged(int nIndex);
    void onPushButtonFilterClicked();
    void OnFilter(int state);
    void Oncontrol(int state);
    void channgePro(int state);
    void setISOEnbale();

    std::unique_ptr<Ui::ChannelParamWidget> ui;
    uint8_t m_nChannel;
};
