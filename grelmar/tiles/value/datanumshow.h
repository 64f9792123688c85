#pragma once

#include "grelmar/tiles/value/framedtile.h"

#include <memory>

namespace Ui {
class DataNumShowClass;
}

/// Shows a signal as a number with its unit.
class DataNumShow : public FramedTile
{
    Q_OBJECT

public:
    static inline int numShowCount = 0; ///< live tiles of this kind

    DataNumShow(const TileHost& host, QWidget* page);
    ~DataNumShow() override;

    void setValue(const QString& text);
    void showValue(double value) override;

Q_SIGNALS:
    void Nu_BackgroundColor(QWidget* frame);

private:
    void chooseBackground() override;
    bool resetValue() override;
    bool adoptScale() override;

    std::unique_ptr<Ui::DataNumShowClass> ui;
};
