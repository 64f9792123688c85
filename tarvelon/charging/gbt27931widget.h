#pragma once

#include "tarvelon/charging/protocol/messages.h"
#include "tarvelon/charging/protocol/transportreassembly.h"
#include "tarvelon/core/lockedqueue.h"

#include <QWidget>

#include <memory>

class ChargeEndWidget;
class ChargeErrorWidget;
class ChargeHandshakeWidget;
class ChargeParamConfigWidget;
class ChargingWidget;
class MinorParameterWidget;
class MonomerTemperatureWidget;
class MonomerVoltageWidget;
struct FrameFeed;

namespace charging {
class Reader;
}

namespace Ui {
class GBT27931Widget;
}

/// Shows the GB/T 27930-2015 conversation between a charger and a battery on one channel. Deletes itself on closing.
class GBT27931Widget : public QWidget
{
    Q_OBJECT

public:
    /// The window keeps the feed open until it is destroyed; the feed must outlive it.
    GBT27931Widget(quint16 channel, FrameFeed& feed, QWidget* parent = nullptr);
    ~GBT27931Widget() override;

Q_SIGNALS:
    /// One whole message, on the GUI thread, in the order of the bus.
    void ProcessData(int nPNG, QByteArray arr, unsigned int unID);

public Q_SLOTS:
    void onProcessData(int nPNG, const QByteArray& arr);

protected:
    void changeEvent(QEvent* event) override;

private:
    template <typename Pane>
    Pane* addPane(const QString& title);
    void applyLanguage();
    void showState(const QString& state, bool charging);

    void display(const ChmInfo& info);
    void display(const BhmInfo& info);
    void display(const CrmInfo& info);
    void display(const BrmInfo& info);
    void display(const BcpInfo& info);
    void display(const CtsTime& time);
    void display(const CmlInfo& info);
    void display(const BroInfo& info);
    void display(const CroInfo& info);
    void display(const BclInfo& info);
    void display(const BcsInfo& info);
    void display(const CcsInfo& info);
    void display(const BsmInfo& info);
    void display(const BmvInfo& info);
    void display(const BmtInfo& info);
    void display(const BstInfo& info);
    void display(const CstInfo& info);
    void display(const BsdInfo& info);
    void display(const CsdInfo& info);
    void display(const BemInfo& info);
    void display(const CemInfo& info);

    const std::unique_ptr<Ui::GBT27931Widget> m_ui;
    ChargeHandshakeWidget* m_handshake;
    ChargeParamConfigWidget* m_parameters;
    ChargingWidget* m_charging;
    ChargeEndWidget* m_end;
    MinorParameterWidget* m_batteryStatus;
    MonomerVoltageWidget* m_cellVoltages;
    MonomerTemperatureWidget* m_temperatures;
    ChargeErrorWidget* m_errors;
    /// Messages on their way to the window's thread, under a lock that the thread sanitizer sees, as Qt's it does not.
    LockedQueue<charging::RawMessage> m_arrived;
    std::unique_ptr<charging::Reader> m_reader; ///< Last, so that its thread ends first.
};
