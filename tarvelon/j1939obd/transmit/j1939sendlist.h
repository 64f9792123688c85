#pragma once

#include "tarvelon/j1939obd/transmit/j1939sendrow.h"

#include <QTableWidget>

#include <vector>

class QLineEdit;

/// The J1939 composer's send list. In the table itself the user changes only a row's check box and its data.
class J1939SendList : public QTableWidget
{
    Q_OBJECT

public:
    explicit J1939SendList(QWidget* parent = nullptr);

    void retranslate();

    J1939SendRow rowAt(int row) const;
    std::vector<J1939SendRow> rows() const;
    void setRows(const std::vector<J1939SendRow>& rows);
    void appendRow(const J1939SendRow& content);

private:
    QWidget* createDataCell(const QString& data);
    void setupRowCells(int row);
    QLineEdit& dataEdit(int row) const;

    void onDATAeditList(const QWidget* cell);
    void onTreecustomContextMenuRequested();
    void deleteRow();
};
