#pragma once

#include "tools/bittiming/timingsearch.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ParamWidget;
}

/// The inputs of one bus phase.
class ParamWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ParamWidget(uchar sjwCount, QWidget* parent = nullptr);
    ~ParamWidget() override;

    /// A text that is not a number reads as 0, for which no setting is found.
    TimingParam getParam() const;

private:
    std::unique_ptr<Ui::ParamWidget> ui;
};
