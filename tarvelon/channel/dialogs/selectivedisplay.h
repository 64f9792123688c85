#pragma once

#include "tarvelon/channel/dialogs/skinneddialog.h"
#include "tarvelon/channel/table/columns.h"

class QCheckBox;

/// Lets the user choose the columns of the frame table.
class SelectiveDisplay : public SkinnedDialog
{
    Q_OBJECT

public:
    explicit SelectiveDisplay(QWidget* parent = nullptr);

    /// Whether a choice was stored.
    bool saved = false;

private:
    void pushButtonSave();

    /// Null for the columns that follow the display mode and the window's kind; these keep their stored state.
    std::array<QCheckBox*, column::Total> columnBoxes{};
    column::Choice columnStates = column::loadChoice();
};
