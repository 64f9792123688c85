#pragma once

#include "tools/bittiming/absframelessautosize.h"

class LPC546Widget;
class QMenu;

/// The main window of the bit-timing calculator.
class Kessin : public AbsFrameLessAutoSize
{
    Q_OBJECT

public:
    explicit Kessin(QWidget* parent = nullptr);

private Q_SLOTS:
    void onClickedCalculate();
    void onShowMainMenu();
    void onCloseWidget();
    void onLeftDoubleClick();
    void onAbout();

private:
    LPC546Widget* m_pPage;
    QMenu* m_pMenu;
};
