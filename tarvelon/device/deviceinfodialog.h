#pragma once

#include <QDialog>

// Shows what the open adapter reports about itself.
class DeviceInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceInfoDialog(QWidget* parent = nullptr);
};
