#pragma once

#include "tarvelon/charging/protocol/messages.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChargeEndWidget;
}

/// The statistics that both sides send at the end (BSD, CSD).
class ChargeEndWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChargeEndWidget(QWidget* parent = nullptr);
    ~ChargeEndWidget() override;

    void showBSD(const BsdInfo& info);
    void showCSD(const CsdInfo& info);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLabelWidths();

    const std::unique_ptr<Ui::ChargeEndWidget> m_ui;
};
