#pragma once

#include "tarvelon/charging/protocol/messages.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChargeErrorWidget;
}

/// Which of the other side's messages each side has missed (BEM, CEM).
class ChargeErrorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChargeErrorWidget(QWidget* parent = nullptr);
    ~ChargeErrorWidget() override;

    void showBEM(const BemInfo& info);
    void showCEM(const CemInfo& info);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLabelWidths();

    const std::unique_ptr<Ui::ChargeErrorWidget> m_ui;
};
