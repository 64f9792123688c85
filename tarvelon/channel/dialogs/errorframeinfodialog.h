#pragma once

#include "tarvelon/channel/pipeline/errorframerecord.h"

#include "platform/fanwick/fancydialog.h"

#include <vector>

/// Lists the error frames that a channel had received when the dialog was opened.
/// Its title bar is its own: window managers that keep their minimise and maximise buttons on every window
/// would add them to a dialog that has only a close button.
class ErrorFrameInfoDialog : public FancyDialog
{
    Q_OBJECT

public:
    ErrorFrameInfoDialog(std::vector<ErrorFrameRecord> records, StatusLayout layout, QWidget* parent = nullptr);
};
