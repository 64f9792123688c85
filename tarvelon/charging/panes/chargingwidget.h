#pragma once

#include "tarvelon/charging/protocol/messages.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChargingWidget;
}

/// Demand and measurements while charging (BCL, BCS, CCS), and why either side stopped (BST, CST).
class ChargingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChargingWidget(QWidget* parent = nullptr);
    ~ChargingWidget() override;

    void showBCL(const BclInfo& info);
    void showBCS(const BcsInfo& info);
    void showCCS(const CcsInfo& info);
    void showBST(const StopReasonInfo& info);
    void showCST(const StopReasonInfo& info);

private:
    const std::unique_ptr<Ui::ChargingWidget> m_ui;
};
