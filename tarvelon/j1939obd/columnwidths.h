#pragma once

#include <QHeaderView>
#include <QTableView>

#include <span>

/// Sets the widths of the first columns. One whose heading needs more room in the current language gets that room.
inline void setColumnWidths(QTableView& table, std::span<const int> widths)
{
    for (int column = 0; const int width : widths) {
        table.setColumnWidth(column, std::max(width, table.horizontalHeader()->sectionSizeHint(column)));
        ++column;
    }
}
