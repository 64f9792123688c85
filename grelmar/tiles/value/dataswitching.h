#pragma once

#include "grelmar/tiles/value/framedtile.h"

#include <memory>

namespace Ui {
class DataSwitchingClass;
}

/// Shows a signal as a lamp that lights on 0 or on 1.
class DataSwitching : public FramedTile
{
    Q_OBJECT

public:
    static inline int switchingCount = 0; ///< live tiles of this kind

    DataSwitching(const TileHost& host, QWidget* page);
    ~DataSwitching() override;

    void setValue(int value);
    void showValue(double value) override;
    /// Words the lighting choices in the current language.
    void setLightenLevel();

Q_SIGNALS:
    void Sw_BackgroundColor(QWidget* frame);

private:
    void chooseBackground() override;
    void runContextMenu(QPoint globalPos) override;

    std::unique_ptr<Ui::DataSwitchingClass> ui;
};
