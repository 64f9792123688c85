#pragma once

#include "tarvelon/channel/dialogs/skinneddialog.h"

#include <memory>

namespace Ui {
class DisplayBuffSetting;
}

/// Asks how many frames the channel windows are to keep for display.
class DisplayBuffSetting : public SkinnedDialog
{
    Q_OBJECT

public:
    explicit DisplayBuffSetting(quint32 capacity, QWidget* parent = nullptr);
    ~DisplayBuffSetting() override;

    /// 0 while the field holds no number.
    quint32 value() const;

private:
    void onOK();

    std::unique_ptr<Ui::DisplayBuffSetting> m_ui;
};
