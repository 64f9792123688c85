#include "tarvelon/dbcview/fitting.h"

#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kTextPadding = 10;

int widthOf(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(text) + kTextPadding;
}

} // namespace

void fitWidth(QWidget& widget, int least)
{
    // A push button asks for the width of a dialog's button, however short its text.
    const auto* button = qobject_cast<QPushButton*>(&widget);
    widget.setFixedWidth(std::max(least, button ? widthOf(widget, button->text()) : widget.sizeHint().width()));
}

void fitColumn(QHeaderView& header, int column, int least, const QStringList& cells)
{
    int width = std::max(least, header.sectionSizeHint(column));
    for (const QString& cell : cells)
        width = std::max(width, widthOf(header, cell));
    header.resizeSection(column, width);
}
