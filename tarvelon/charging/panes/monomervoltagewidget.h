#pragma once

#include <QPair>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class MonomerVoltageWidget;
}

/// The voltage of every cell (BMV). The first list decides the rows; later ones only change their values.
class MonomerVoltageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MonomerVoltageWidget(QWidget* parent = nullptr);
    ~MonomerVoltageWidget() override;

    void showBMV(const QVector<QPair<int, double>>& cells);

private:
    const std::unique_ptr<Ui::MonomerVoltageWidget> m_ui;
};
