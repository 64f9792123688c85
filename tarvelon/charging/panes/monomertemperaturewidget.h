#pragma once

#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class MonomerTemperatureWidget;
}

/// The temperature at every sampling point (BMT). The first list decides the rows; later ones only change their values.
class MonomerTemperatureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MonomerTemperatureWidget(QWidget* parent = nullptr);
    ~MonomerTemperatureWidget() override;

    void showBMT(const QVector<qint16>& temperatures);

private:
    const std::unique_ptr<Ui::MonomerTemperatureWidget> m_ui;
};
