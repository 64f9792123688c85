#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SetWindowssizeClass;
}

/// Asks for the size of the pages.
class SetWindowssize : public QDialog
{
    Q_OBJECT

public:
    explicit SetWindowssize(QWidget* parent = nullptr);
    ~SetWindowssize() override;

    void setSize(QSize size);

Q_SIGNALS:
    /// A text that is not a whole number counts as 0.
    void change_size(QSize size);

private:
    void confirm();

    std::unique_ptr<Ui::SetWindowssizeClass> ui;
};
