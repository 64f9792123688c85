#pragma once

#include "tools/offline/records.h"

#include <QWidget>

#include <memory>

class QJsonObject;

namespace Ui {
class ChannalPageWidget;
}

/// The protocol and the bit rates of one channel.
class ChannalPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChannalPageWidget(int channel, QWidget* parent = nullptr);
    ~ChannalPageWidget() override;

    /// Nothing while a register word is not hexadecimal or a selector has no entry.
    std::optional<offline::Ovix_CANParam> getCANParam() const;
    /// A word that belongs to no listed rate is shown as "Customize".
    void setCANParam(const offline::Ovix_CANParam& param);

    QJsonObject toJson() const;
    void fromJson(const QJsonObject& object);

private:
    void onComBoxABaudRate(int nIndex);
    void onComBoxDBaudRateIndexChanged(int nIndex);
    void onComBoxProtrolIndexChnged(int nIndex);
    void showArbitrationWord(quint32 word);
    void showDataWord(quint32 word);

    std::unique_ptr<Ui::ChannalPageWidget> ui;
    int m_channel;
};
