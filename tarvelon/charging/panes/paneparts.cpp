#include "tarvelon/charging/panes/paneparts.h"

#include "common/numbertext.h"
#include "tarvelon/charging/indicators/busstatusledwidget.h"
#include "tarvelon/core/uilanguage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace pane {
namespace {

enum TableColumn { NumberColumn, OriginColumn, ValueColumn };

/// Messages repeat many times a second; a text that stays is left alone, and the user's selection with it.
bool replaceText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return false;
    box->setText(text);
    box->setCursorPosition(0);
    return true;
}

} // namespace

void showText(QLineEdit* box, const QString& text)
{
    constexpr int kFrameAndMargins = 10;
    if (replaceText(box, text))
        box->setFixedWidth(
            std::max(box->minimumWidth(), box->fontMetrics().horizontalAdvance(text) + kFrameAndMargins));
}

void showNumber(QLineEdit* box, double value)
{
    showText(box, text::number(value));
}

void showLongText(QLineEdit* box, const QString& text)
{
    if (replaceText(box, text))
        box->setToolTip(text.split(';', Qt::SkipEmptyParts).join('\n'));
}

void showStatus(BusStatusLEDWidget* led, int status)
{
    constexpr int kStates[] = {BusStatusLEDWidget::Green, BusStatusLEDWidget::Red, BusStatusLEDWidget::Gray};
    if (std::size_t(status) < std::size(kStates))
        led->setLEDState(kStates[status]);
}

void setLEDSizes(const QWidget& pane)
{
    constexpr QSize kSize(12, 12);
    for (BusStatusLEDWidget* led : pane.findChildren<BusStatusLEDWidget*>())
        led->setLEDSize(kSize);
}

void appendRow(QTableWidget* table, int origin)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, NumberColumn, new QTableWidgetItem(QString::number(row + 1)));
    table->setItem(row, OriginColumn, new QTableWidgetItem(QString::number(origin)));
    table->setItem(row, ValueColumn, new QTableWidgetItem);
}

void showRowValue(QTableWidget* table, int row, double value)
{
    if (row < table->rowCount())
        table->item(row, ValueColumn)->setText(text::number(value));
}

void setLabelWidths(std::initializer_list<LabelWidths> columns)
{
    for (const auto& [column, chinese, other] : columns) {
        QWidgetList labels;
        int width = isChineseUi() ? chinese : other;
        for (int row = 0; row < column->rowCount(); ++row) {
            if (auto* label = qobject_cast<QLabel*>(column->itemAtPosition(row, 0)->widget())) {
                labels << label;
                width = std::max(width, label->fontMetrics().tightBoundingRect(label->text()).right() + 1);
            }
        }
        for (QWidget* label : labels)
            label->setFixedWidth(width);
    }
}

} // namespace pane
