#include "tarvelon/j1939obd/transmit/segmenttable.h"

#include "common/hextext.h"
#include "tarvelon/j1939obd/columnwidths.h"

#include <QMessageBox>

namespace {

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

struct Segment {
    const char* name;
    quint8 j1939::Identifier::*field;
    int base;
    int maximum;

    QString textOf(int value) const { return base == kHexadecimal ? text::hex(value, 2) : QString::number(value); }
};

constexpr Segment segments[SegmentTable::Pgn] = {
    {"Priority", &j1939::Identifier::priority, kDecimal, 7},
    {"R", &j1939::Identifier::reserved, kDecimal, 0},
    {"DP", &j1939::Identifier::dataPage, kDecimal, 1},
    {"PF", &j1939::Identifier::pduFormat, kHexadecimal, 0xFF},
    {"PS(DA/GE)", &j1939::Identifier::pduSpecific, kHexadecimal, 0xFF},
    {"SA", &j1939::Identifier::source, kHexadecimal, 0xFF},
};

constexpr int kRowPixels = 25;
constexpr int kColumnWidths[] = {40, 80, 80, 80};
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr int kLastValidRole = Qt::UserRole;
constexpr QColor kValidColor(40, 167, 69);
constexpr QColor kInvalidColor(220, 53, 69);

/// The text as the row keeps it; nothing when it breaks the row's rule.
std::optional<QString> accepted(int row, const QString& text)
{
    const Segment& segment = segments[row];
    bool isNumber = false;
    const int value = text.toInt(&isNumber, segment.base);
    const bool readable = row == SegmentTable::Reserved ? !text.isEmpty() : isNumber;
    if (!readable || value < 0 || value > segment.maximum)
        return std::nullopt;
    return segment.base == kHexadecimal ? segment.textOf(value) : text;
}

} // namespace

SegmentTable::SegmentTable(QWidget* parent) : QTableWidget(RowCount, ColumnCount, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowPixels);
    verticalHeader()->setDefaultSectionSize(kRowPixels);
    horizontalHeader()->setHighlightSections(false);

    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            if (column != ValueColumn || row == Pgn)
                cell->setFlags(kReadOnly);
            setItem(row, column, cell);
        }
        item(row, NumberColumn)->setText(QString::number(row + 1));
        item(row, StatusColumn)->setForeground(Qt::white);
    }
    connect(this, &QTableWidget::itemChanged, this, &SegmentTable::onSegmentItemChanged);
}

void SegmentTable::retranslate()
{
    setHorizontalHeaderLabels({tr("Serial Number"), tr("Segment Name"), tr("Segment Value"), tr("Validity Status")});
    for (int row = 0; row < RowCount; ++row)
        showStatus(row, true);

    // The table is large enough never to scroll.
    QHeaderView& header = *horizontalHeader();
    header.setSectionResizeMode(ValueColumn, QHeaderView::Interactive);
    setColumnWidths(*this, kColumnWidths);
    const int border = 2 * frameWidth();
    setMinimumSize(header.length() + border, header.sizeHint().height() + RowCount * kRowPixels + border);
    header.setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
}

void SegmentTable::rebuild(bool pdu2)
{
    {
        const QSignalBlocker blocker(this);
        for (int row = 0; row < RowCount; ++row) {
            item(row, NameColumn)->setText(row == Pgn ? "PGN" : segments[row].name);
            item(row, ValueColumn)->setText("0");
            item(row, ValueColumn)->setData(kLastValidRole, "0");
        }
    }
    enter(PduFormat, text::hex(pdu2 ? j1939::kFirstPdu2Format : 0));
    recompute();
}

j1939::Identifier SegmentTable::identifier() const
{
    j1939::Identifier result;
    for (int row = 0; row < Pgn; ++row)
        result.*segments[row].field = quint8(item(row, ValueColumn)->text().toInt(nullptr, segments[row].base));
    return result;
}

void SegmentTable::setIdentifier(const j1939::Identifier& identifier)
{
    for (int row = 0; row < Pgn; ++row)
        enter(row, segments[row].textOf(identifier.*segments[row].field));
    recompute();
}

QString SegmentTable::segmentString() const
{
    QString result;
    for (int row = 0; row < RowCount; ++row)
        result += item(row, NameColumn)->text() + ':' + item(row, ValueColumn)->text() + '|';
    return result;
}

void SegmentTable::setSegmentString(const QString& text)
{
    const QStringList parts = text.split('|', Qt::SkipEmptyParts);
    if (parts.size() != RowCount)
        return;
    for (int row = 0; row < RowCount; ++row) {
        if (!parts[row].contains(':'))
            continue;
        item(row, NameColumn)->setText(parts[row].section(':', 0, 0));
        if (row != Pgn)
            enter(row, parts[row].section(':', 1));
    }
    recompute();
}

void SegmentTable::onSegmentItemChanged(QTableWidgetItem* changed)
{
    if (changed->column() != ValueColumn || changed->row() == Pgn)
        return;
    enter(changed->row(), changed->text());
    recompute();
}

void SegmentTable::enter(int row, const QString& text)
{
    const QSignalBlocker blocker(this);
    QTableWidgetItem& cell = *item(row, ValueColumn);
    if (const std::optional<QString> value = accepted(row, text)) {
        cell.setData(kLastValidRole, *value);
    } else {
        cell.setText(text);
        showStatus(row, false);
        QMessageBox::warning(window(), tr("Invalid Input"),
                             tr("The currently entered value does not conform to protocol specifications. The system "
                                "will automatically restore to the last valid value."));
    }
    cell.setText(cell.data(kLastValidRole).toString());
    showStatus(row, true);
}

void SegmentTable::showStatus(int row, bool valid)
{
    item(row, StatusColumn)->setText(valid ? tr("Valid") : tr("Invalid"));
    item(row, StatusColumn)->setBackground(valid ? kValidColor : kInvalidColor);
}

void SegmentTable::recompute()
{
    const j1939::Identifier current = identifier();
    item(PduSpecific, NameColumn)->setText(current.isPdu2() ? "PS(GE)" : "PS(DA)");
    item(Pgn, ValueColumn)->setText(text::hex(current.pgnWithReservedBit()));
    Q_EMIT identifierChanged(current.value());
}
