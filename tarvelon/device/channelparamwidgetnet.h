#pragma once

#include "drivers/include/ovix.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChannelParamWidgetNet;
}

// The page of the open-device dialog that says how a network adapter is reached.
class ChannelParamWidgetNet : public QWidget
{
    Q_OBJECT

public:
    explicit ChannelParamWidgetNet(QWidget* parent = nullptr);
    ~ChannelParamWidgetNet() override;

    // False when a port that the work mode uses lies above 65535.
    bool hasValidPorts() const;

public Q_SLOTS:
    // Holds only the fields that the work mode uses.
    IP_Info getData() const;

    int getNetWork() const;
    QString getLocalIP() const;
    QString getLocalPort() const;
    QString getDestIP() const;
    QString getDestPort() const;

    void setNetWork(int index);
    // Ignores an address that this computer does not have.
    void setLocalIP(const QString& address);
    void setLocalPort(const QString& port);
    void setDestIP(const QString& address);
    void setDestPort(const QString& port);

protected:
    void changeEvent(QEvent* event) override;

private:
    void slg_ComboBox_WorkModel();
    void GetLocalIpAddress();
    bool usesLocalAddress() const;
    bool usesDestination() const;

    std::unique_ptr<Ui::ChannelParamWidgetNet> ui;
};
