#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class intoPort;
}

/// Asks for the port of the chart feed and stores it in the port file.
class intoPort : public QDialog
{
    Q_OBJECT

public:
    explicit intoPort(QWidget* parent = nullptr);
    ~intoPort() override;

Q_SIGNALS:
    void ChangePort(const QString& port);

private:
    void SavePortbut();

    std::unique_ptr<Ui::intoPort> ui;
};
