#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class ChargeHandshakeWidget;
}

/// The handshake (CHM, BHM) and what charger and battery say about themselves (CRM, BRM).
class ChargeHandshakeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChargeHandshakeWidget(QWidget* parent = nullptr);
    ~ChargeHandshakeWidget() override;

    void setChmLed(int state);
    void setBhmLed(int state);
    void setProtocolVersion(const QString& version);
    void setRecognized(int state);
    void setChargerNumber(quint32 number);
    void setAreaCode(const QString& code);
    void setBatteryType(quint8 code);
    void setRatedCapacity(double ampereHours);
    void setRatedVoltage(double volts);
    void setManufacturer(const QString& name);
    void setBatterySerial(const QString& serial);
    void setProductionDate(int year, int month, int day);
    void setChargeCount(quint32 count);
    void setPropertyRight(quint8 code);
    void setVin(const QString& vin);
    void setBmsVersion(quint8 serial, quint16 year, quint8 month, quint8 day);

public Q_SLOTS:
    /// Puts the two handshake lamps out, so that they are lit only while their messages keep coming.
    void onUpdateHandshakeStatusDisabled();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLabelWidths();

    const std::unique_ptr<Ui::ChargeHandshakeWidget> m_ui;
    QTimer m_timer{this};
};
