#include "tarvelon/dbcview/fitting.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kTextPadding = 10;
/// A combo box asks for slightly less than its longest item needs.
constexpr int kComboBoxPadding = 4;

int widthOf(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(text) + kTextPadding;
}

QStringList wordsOfTitle(const QHeaderView& header, int column)
{
    return header.model()->headerData(column, header.orientation()).toString().split(' ');
}

} // namespace

void fitWidth(QWidget& widget, int least)
{
    // A push button asks for the width of a dialog's button, however short its text.
    const auto* button = qobject_cast<QPushButton*>(&widget);
    const int padding = qobject_cast<QComboBox*>(&widget) ? kComboBoxPadding : 0;
    widget.setFixedWidth(
        std::max(least, button ? widthOf(widget, button->text()) : widget.sizeHint().width() + padding));
}

void wrapTitles(QHeaderView& header)
{
    bool wraps = false;
    for (int column = 0; column < header.count(); ++column)
        wraps = wraps || wordsOfTitle(header, column).size() > 1;
    header.setDefaultAlignment(header.defaultAlignment() | Qt::Alignment(Qt::TextWordWrap));
    header.setMinimumHeight(wraps ? header.sizeHint().height() + header.fontMetrics().lineSpacing() : 0);
}

void fitColumn(QHeaderView& header, int column, int least, const QStringList& cells)
{
    const bool wraps = header.defaultAlignment() & Qt::TextWordWrap;
    int width = wraps ? least : std::max(least, header.sectionSizeHint(column));
    for (const QString& text : wraps ? cells + wordsOfTitle(header, column) : cells)
        width = std::max(width, widthOf(header, text));
    header.resizeSection(column, width);
}
