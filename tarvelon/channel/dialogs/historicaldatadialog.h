#pragma once

#include "tarvelon/core/frame.h"

#include <QDialog>

#include <vector>

/// Lists a sequence of frames of one identifier.
class HistoricalDataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HistoricalDataDialog(std::vector<Ovix_CANFD_Data> frames, QWidget* parent = nullptr);
};
