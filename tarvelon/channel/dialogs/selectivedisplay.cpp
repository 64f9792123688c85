#include "tarvelon/channel/dialogs/selectivedisplay.h"

#include "ui_selectivedisplay.h"

SelectiveDisplay::SelectiveDisplay(QWidget* parent) : SkinnedDialog(parent)
{
    Ui::SelectiveDisplay ui;
    setUpForm(ui);
    setWindowIconText(windowTitle());
    setFixedSize(size());

    columnBoxes = {ui.IndexBox,   ui.DirectionBox, ui.TimeBox, ui.NameBox,   ui.IDBox,   nullptr, nullptr,
                   ui.CANTypeBox, ui.FormatBox,    ui.TypeBox, ui.LengthBox, ui.DataBox, nullptr};
    for (int column = 0; column < column::Total; ++column) {
        if (QCheckBox* box = columnBoxes[column]) {
            box->setChecked(columnStates[column]);
            connect(box, &QCheckBox::toggled, this, [this, column](bool shown) { columnStates[column] = shown; });
        }
    }
    connect(ui.m_pPushButtonSave, &QPushButton::clicked, this, &SelectiveDisplay::pushButtonSave);
}

void SelectiveDisplay::pushButtonSave()
{
    column::saveChoice(columnStates);
    saved = true;
    accept();
}
