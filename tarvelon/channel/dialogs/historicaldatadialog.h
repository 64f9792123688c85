#pragma once

#include "tarvelon/core/frame.h"

#include "platform/fanwick/fancydialog.h"

#include <vector>

/// Lists a sequence of frames of one identifier.
/// Its title bar is its own: window managers that keep their minimise and maximise buttons on every window
/// would add them to a dialog that has only a close button.
class HistoricalDataDialog : public FancyDialog
{
    Q_OBJECT

public:
    explicit HistoricalDataDialog(std::vector<Ovix_CANFD_Data> frames, QWidget* parent = nullptr);
};
