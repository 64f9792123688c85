#pragma once

#include "tarvelon/channel/pipeline/errorframerecord.h"

#include <QDialog>

#include <vector>

/// Lists the error frames that a channel had received when the dialog was opened.
class ErrorFrameInfoDialog : public QDialog
{
    Q_OBJECT

public:
    ErrorFrameInfoDialog(std::vector<ErrorFrameRecord> records, StatusLayout layout, QWidget* parent = nullptr);
};
