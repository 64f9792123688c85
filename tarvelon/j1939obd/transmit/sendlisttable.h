#pragma once

#include "tarvelon/j1939obd/transmit/sendlistrow.h"

#include <QTableWidget>

#include <vector>

class QLineEdit;

/// The J1939 composer's send list. In the table itself the user changes only a row's check box and its data.
class SendListTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit SendListTable(QWidget* parent = nullptr);

    void retranslate();

    SendListRow rowAt(int row) const;
    std::vector<SendListRow> rows() const;
    void setRows(const std::vector<SendListRow>& rows);
    void appendRow(const SendListRow& content);

private:
    QWidget* createDataCell(const QString& data);
    void setupRowCells(int row);
    QLineEdit& dataEdit(int row) const;

    void onDATAeditList(const QWidget* cell);
    void onTreecustomContextMenuRequested();
    void deleteRow();
};
