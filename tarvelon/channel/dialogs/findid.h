#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FindID;
}

/// Asks for an identifier and shows which of its frames is selected. The channel window does the searching.
class FindID : public QDialog
{
    Q_OBJECT

public:
    explicit FindID(QWidget* parent = nullptr);
    ~FindID() override;

Q_SIGNALS:
    void FINDIDSEARCH(bool up, const QString& text);

public Q_SLOTS:
    void onSHOWCOUNT(int current, int total);

private:
    void setupInput();
    void onPushbuttonUP();
    void onPushbuttonNEXT();

    std::unique_ptr<Ui::FindID> m_ui;
};
