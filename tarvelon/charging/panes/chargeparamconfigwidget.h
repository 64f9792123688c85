#pragma once

#include "tarvelon/charging/protocol/messages.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChargeParamConfigWidget;
}

/// The limits of battery and charger (BCP, CML), the charger's clock (CTS) and whether both are ready (BRO, CRO).
class ChargeParamConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChargeParamConfigWidget(QWidget* parent = nullptr);
    ~ChargeParamConfigWidget() override;

    void showBCP(const BcpInfo& info);
    void showCTS(const CtsTime& time);
    void showCML(const CmlInfo& info);
    void showBRO(int code);
    void showCRO(int code);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLabelWidths();

    const std::unique_ptr<Ui::ChargeParamConfigWidget> m_ui;
};
