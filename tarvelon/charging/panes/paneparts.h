// What the panes share: how a value gets into its box, lamp or table, and the widths of their labels.
#pragma once

#include <QString>

#include <initializer_list>

class BusStatusLEDWidget;
class QGridLayout;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace pane {

/// The box widens where it would cut the text.
void showText(QLineEdit* box, const QString& text);
/// Without trailing zeros.
void showNumber(QLineEdit* box, double value);
/// For a line that is too long for any box: its start is in view and the whole of it in the tool tip.
void showLongText(QLineEdit* box, const QString& text);

/// 0 (normal) is green, 1 (abnormal) red and 2 (not trusted) gray; 3 (not given) leaves the lamp as it is.
void showStatus(BusStatusLEDWidget* led, int status);
/// Gives every lamp of the pane its size.
void setLEDSizes(const QWidget& pane);

/// Adds a row that begins with its number, counted from 1, and `origin`.
void appendRow(QTableWidget* table, int origin);
/// Fills the third column. A row that the table does not have is passed over.
void showRowValue(QTableWidget* table, int row, double value);

struct LabelWidths {
    QGridLayout* column; ///< with the labels on its left
    int chinese;
    int other;
};

/// Fixes the labels to their width in the present interface language. A column is wider where that would cut a
/// text: the panes keep the language in which they were opened.
void setLabelWidths(std::initializer_list<LabelWidths> columns);

} // namespace pane
