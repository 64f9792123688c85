#pragma once

#include "tarvelon/charging/protocol/messages.h"

#include <QWidget>

#include <memory>

namespace Ui {
class MinorParameterWidget;
}

/// The battery's status (BSM).
class MinorParameterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MinorParameterWidget(QWidget* parent = nullptr);
    ~MinorParameterWidget() override;

    void showBSM(const BsmInfo& info);

private:
    const std::unique_ptr<Ui::MinorParameterWidget> m_ui;
};
