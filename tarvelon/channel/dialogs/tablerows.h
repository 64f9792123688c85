#pragma once

#include <QTableWidget>

// For the tables of plain text cells that the user edits row by row.

inline void appendTextRow(QTableWidget& table, const QStringList& texts)
{
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < table.columnCount(); ++column)
        table.setItem(row, column, new QTableWidgetItem(texts.value(column)));
}

inline void removeFirstSelectedRow(QTableWidget& table)
{
    if (const QList<QTableWidgetItem*> cells = table.selectedItems(); !cells.isEmpty())
        table.removeRow(cells.first()->row());
}
