#include "tarvelon/channel/table/canfddatastablewidget.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThread>

namespace {

/// Draws a cell as one line of text. The style's own cell takes several times as long, and these tables are redrawn
/// whole many times a second.
class PlainTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected || index.data(Qt::FontRole).isValid())
            return QStyledItemDelegate::paint(painter, option, index);
        const QString text = index.data().toString();
        if (text.isEmpty())
            return;
        constexpr int kMargin = 3;
        const QRect room = option.rect.adjusted(kMargin, 0, -kMargin, 0);
        const QFontMetrics& metrics = option.fontMetrics;
        const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        const QString shown = text.left(room.width() / 2); // More cannot fit, and laying it out is what takes time.
        painter->drawText(room.left(), baseline, metrics.elidedText(shown, Qt::ElideRight, room.width()));
    }
};

} // namespace

CANFDDatasTableWidget::CANFDDatasTableWidget(QWidget* parent)
    : QTableWidget(parent), m_dotsPerInch(QGuiApplication::primaryScreen()->logicalDotsPerInch()),
      m_visibleRows(rowsThatFit(viewport()->height(), m_dotsPerInch))
{
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false); // A click on the half-visible last row would push the first one out of sight.
    setAlternatingRowColors(true);
    setWordWrap(false);
    setItemDelegate(new PlainTextDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFocusPolicy(Qt::ClickFocus);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowPixels);
    verticalHeader()->setDefaultSectionSize(kRowPixels);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    thread()->setPriority(QThread::HighPriority);
}

int CANFDDatasTableWidget::rowsThatFit(int height, double dotsPerInch)
{
    constexpr double kEnlargedDotsPerInch = 120;
    const int rows = height / kRowPixels;
    return std::min(dotsPerInch == kEnlargedDotsPerInch ? rows * 3 / 4 : rows, kBuiltRows);
}

void CANFDDatasTableWidget::buildRows()
{
    setRowCount(0);
    setRowCount(kBuiltRows);
    for (int row = 0; row < kBuiltRows; ++row) {
        for (int column = 0; column < columnCount(); ++column)
            setItem(row, column, new QTableWidgetItem);
    }
}

int CANFDDatasTableWidget::selectedRow() const
{
    const QModelIndexList cells = selectedIndexes();
    return cells.isEmpty() ? -1 : cells.first().row();
}

void CANFDDatasTableWidget::stepSelection(bool up, int filledRows, QScrollBar& scrollBar)
{
    const int row = selectedRow();
    if (row < 0 || row >= filledRows)
        return;
    const int step = up ? -1 : 1;
    const bool atEdge = row == 0 || row == filledRows - 1;
    if (atEdge && scrollBar.value() == (up ? scrollBar.minimum() : scrollBar.maximum()))
        return;
    if (row + step < 0 || row + step >= filledRows)
        scrollBar.setValue(scrollBar.value() + step);
    else
        selectRow(row + step);
}

void CANFDDatasTableWidget::wheelEvent(QWheelEvent* event)
{
    if (const int delta = event->angleDelta().y())
        Q_EMIT tableWheelEvent(delta);
}

void CANFDDatasTableWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        Q_EMIT keyPress(event->key());
    else
        event->ignore(); // The window handles Ctrl+C.
}

void CANFDDatasTableWidget::resizeEvent(QResizeEvent* event)
{
    m_visibleRows = rowsThatFit(viewport()->height(), m_dotsPerInch);
    Q_EMIT tableResize();
    QTableWidget::resizeEvent(event);
}
