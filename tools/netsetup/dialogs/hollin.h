#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Hollin;
}

/// Asks for the network card through which the adapters are reached.
class Hollin : public QDialog
{
    Q_OBJECT

public:
    explicit Hollin(QWidget* parent = nullptr);
    ~Hollin() override;

    /// For each card its name, a blank and its address.
    static QStringList cardEntries();

Q_SIGNALS:
    void slg_bindIP(const QString& entry, int index);

private:
    void onPubshButtonBind();

    std::unique_ptr<Ui::Hollin> ui;
};
