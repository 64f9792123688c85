#pragma once

#include "tools/bittiming/absframelessautosize.h"

class AboutDialog : public AbsFrameLessAutoSize
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

private Q_SLOTS:
    void onButtonOK();
};
