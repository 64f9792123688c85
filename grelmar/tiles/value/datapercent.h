#pragma once

#include "grelmar/tiles/value/framedtile.h"

#include <memory>

namespace Ui {
class DataPercentClass;
}

/// Shows a signal on a bar from 0 to 100, whatever its range.
class DataPercent : public FramedTile
{
    Q_OBJECT

public:
    static inline int percentCount = 0; ///< live tiles of this kind

    DataPercent(const TileHost& host, QWidget* page);
    ~DataPercent() override;

    void setValue(float value);
    void showValue(double value) override;

Q_SIGNALS:
    void Pe_BackgroundColor(QWidget* frame);

private:
    void chooseBackground() override;
    bool resetValue() override;
    bool adoptScale() override;

    std::unique_ptr<Ui::DataPercentClass> ui;
};
