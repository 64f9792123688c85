#pragma once

#include "grelmar/tiles/value/framedtile.h"

#include <memory>

namespace Ui {
class DataDashBoardClass;
}

/// Shows a signal on a dial.
class DataDashBoard : public FramedTile
{
    Q_OBJECT

public:
    static inline int dashBoardCount = 0; ///< live tiles of this kind

    DataDashBoard(const TileHost& host, QWidget* page);
    ~DataDashBoard() override;

    void setValue(float value);
    void showValue(double value) override;

Q_SIGNALS:
    void Re_BackgroundColor(QWidget* frame);

private:
    void chooseBackground() override;
    bool resetValue() override;
    bool adoptScale() override;

    std::unique_ptr<Ui::DataDashBoardClass> ui;
};
