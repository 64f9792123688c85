#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SpecifyIPSearch;
}

/// Asks for the addresses between which a search lists adapters.
class SpecifyIPSearch : public QDialog
{
    Q_OBJECT

public:
    explicit SpecifyIPSearch(QWidget* parent = nullptr);
    ~SpecifyIPSearch() override;

Q_SIGNALS:
    void slg_sendIPScope(const QString& start, const QString& end);

private:
    void onPushbuttonAffirm();
    void onPushbuttonCancel();

    std::unique_ptr<Ui::SpecifyIPSearch> ui;
};
