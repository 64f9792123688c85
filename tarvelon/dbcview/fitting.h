// The forms' widths suit narrow fonts; these widen a control only as far as its texts need.
#pragma once

#include <QStringList>

class QHeaderView;
class QWidget;

/// A column of value descriptions grows to its longest text up to this width; a longer text is elided.
constexpr int kWidestDescription = 300;

/// Gives the widget a fixed width.
void fitWidth(QWidget& widget, int least);

/// Lets titles of several words take two lines. Call it before fitColumn(), and again when the titles change.
void wrapTitles(QHeaderView& header);

/// Makes room for the column's title and for cells with these texts.
void fitColumn(QHeaderView& header, int column, int least, const QStringList& cells = {});
