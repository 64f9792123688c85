#include "tarvelon/dbcview/transmit/sendlisttable.h"

#include "common/dbcdatabase.h"
#include "common/hextext.h"
#include "tarvelon/dbcview/dbctexts.h"
#include "tarvelon/dbcview/transmit/dataeditor.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

uint32_t idOf(const QString& text)
{
    return text::parseHex(text).value_or(0);
}

/// On the identifier cell: the kind that the row was added with; none for a row of a list that gave none.
constexpr int kExtendedRole = Qt::UserRole;
/// On the identifier cell: true where that kind is standard only by the list's silence beside an extended row.
constexpr int kByAbsenceRole = Qt::UserRole + 1;

} // namespace

SendListRow SendListTable::rowAtIndex(int row) const
{
    SendListRow content = contentOf(row);
    content.extended = isExtended(row);
    content.kindKnown = true;
    content.kindByAbsence = false;
    return content;
}

SendListRow SendListTable::contentOf(int row) const
{
    const QVariant own = item(row, Id)->data(kExtendedRole);
    return {.checked = checkBox(row)->isChecked(),
            .name = item(row, Name)->text(),
            .id = item(row, Id)->text(),
            .protocol = static_cast<QComboBox*>(cellWidget(row, CanType))->currentIndex(),
            .sendTimes = item(row, SendTimes)->text(),
            .interval = item(row, Interval)->text(),
            .length = item(row, Length)->text(),
            .data = dataEditor(row)->text(),
            .extended = own.isValid() && isExtended(row),
            .kindKnown = own.isValid(),
            .kindByAbsence = item(row, Id)->data(kByAbsenceRole).toBool()};
}

bool SendListTable::isExtended(int row) const
{
    const auto known = m_mapExtended.find(idOf(item(row, Id)->text()));
    if (known == m_mapExtended.end())
        return false;
    const QVariant own = item(row, Id)->data(kExtendedRole);
    if (!own.isValid())
        return known->second.held.value_or(false);
    const bool extended = own.toBool();
    return (extended ? known->second.extended : known->second.standard) ? extended : known->second.extended;
}

std::vector<SendListRow> SendListTable::rows() const
{
    std::vector<SendListRow> all;
    for (int row = 0; row < rowCount(); ++row)
        all.push_back(rowAtIndex(row));
    return all;
}

void SendListTable::setRows(const std::vector<SendListRow>& rows)
{
    onPUshButtonClear();
    for (const SendListRow& row : rows) {
        insertListRow(rowCount(), row);
        if (row.kindKnown && !row.kindByAbsence)
            holdKind(row.id, row.extended);
    }
}

void SendListTable::onAddMsgTable(const DbcMessage& message)
{
    const int row = rowCount();
    insertListRow(row, {.checked = true,
                        .name = message.name(),
                        .id = QString::number(message.id(), 16),
                        .sendTimes = "1",
                        .interval = "0",
                        .length = QString::number(message.size()),
                        .data = payloadText(QByteArray(static_cast<int>(message.size()), 0)),
                        .extended = message.isExtended()});
    for (const int column : {Name, Id, Length})
        item(row, column)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    holdKind(item(row, Id)->text(), message.isExtended());
}

void SendListTable::adoptKinds(const DbcDatabase& database)
{
    for (int row = 0; row < rowCount(); ++row) {
        const uint32_t number = idOf(item(row, Id)->text()) & DbcDatabase::kIdentifierMask;
        const DbcMessage* standard = database.findMessage(number);
        const DbcMessage* extended = database.findMessage(number | ovix::ExtendedBit);
        const QString name = item(row, Name)->text();
        const bool isStandard = standard && standard->name() == name;
        const bool isExtended = extended && extended->name() == name;
        const bool kindKnown =
            item(row, Id)->data(kExtendedRole).isValid() && !item(row, Id)->data(kByAbsenceRole).toBool();
        // A kind from the list stands where the number has one message of that name.
        if (isStandard == isExtended || (kindKnown && !(standard && extended)))
            continue;
        item(row, Id)->setData(kExtendedRole, isExtended);
        item(row, Id)->setData(kByAbsenceRole, {});
        Kinds& kinds = m_mapExtended[idOf(item(row, Id)->text())];
        (isExtended ? kinds.extended : kinds.standard) = true;
        kinds.held = isExtended;
    }
}

void SendListTable::insertListRow(int row, const SendListRow& content)
{
    if (content.kindKnown) {
        Kinds& kinds = m_mapExtended[idOf(content.id)];
        (content.extended ? kinds.extended : kinds.standard) = true;
    }
    insertRow(row);

    auto* check = new QCheckBox;
    check->setChecked(content.checked);
    setCellWidget(row, Check, check);

    auto* kind = new QComboBox;
    kind->addItems({"CAN", "CANFD", "CANFD BRS"});
    kind->setCurrentIndex(content.protocol);
    setCellWidget(row, CanType, kind);

    setItem(row, Name, new QTableWidgetItem(content.name));
    setItem(row, Id, new QTableWidgetItem(content.id));
    item(row, Id)->setData(kExtendedRole, content.kindKnown ? QVariant(content.extended) : QVariant());
    if (content.kindByAbsence)
        item(row, Id)->setData(kByAbsenceRole, true);
    setItem(row, SendTimes, new QTableWidgetItem(content.sendTimes));
    setItem(row, Interval, new QTableWidgetItem(content.interval));
    setItem(row, Length, new QTableWidgetItem(content.length));
    setCellWidget(row, Data, createDataEditWidget(content.data));
}

void SendListTable::holdKind(const QString& id, bool extended)
{
    m_mapExtended[idOf(id)].held = extended;
}

DataEditor* SendListTable::createDataEditWidget(const QString& text)
{
    auto* editor = new DataEditor(text);
    connect(editor, &DataEditor::edited, this, [this, editor] { Q_EMIT dataEdited(rowOf(editor)); });
    connect(editor, &DataEditor::byteEditorRequested, this, [this, editor] {
        if (const int row = rowOf(editor); row >= 0)
            Q_EMIT byteEditorRequested(row);
    });
    return editor;
}

int SendListTable::rowOf(const DataEditor* editor) const
{
    int row = rowCount() - 1;
    while (row >= 0 && dataEditor(row) != editor)
        --row;
    return row;
}

void SendListTable::onPushButtonUP()
{
    onMoveRow(currentRow(), currentRow() - 1);
}

void SendListTable::onPushButtonDown()
{
    onMoveRow(currentRow(), currentRow() + 2);
}

void SendListTable::onMoveRow(int currentRow, int toRow)
{
    setFocus();
    if (currentRow < 0 || toRow < 0 || toRow > rowCount())
        return;

    const bool wasShown = currentRow == shownRow();
    const bool upwards = toRow < currentRow;
    insertListRow(toRow, contentOf(currentRow));
    if (wasShown)
        setShownRow(toRow);
    removeRow(upwards ? currentRow + 1 : currentRow);
    selectRow(upwards ? toRow : toRow - 1);
}

void SendListTable::onPushButtonAdd()
{
    if (rowCount() == 0)
        return;
    SendListRow copy = contentOf(rowCount() - 1);
    copy.checked = false;
    copy.protocol = 0;
    insertListRow(rowCount(), copy);
}

void SendListTable::onPushButtonDelete()
{
    const int row = currentRow();
    if (row < 0)
        return;
    if (row == shownRow())
        Q_EMIT shownRowRemoved();
    removeRow(row);
}

void SendListTable::onPushButtonAllCheck()
{
    for (int row = 0; row < rowCount(); ++row)
        checkBox(row)->setChecked(true);
}

void SendListTable::onPushBUttonInvert()
{
    for (int row = 0; row < rowCount(); ++row)
        checkBox(row)->toggle();
}

void SendListTable::onPUshButtonClear()
{
    Q_EMIT shownRowRemoved();
    setRowCount(0);
}

DataEditor* SendListTable::dataEditor(int row) const
{
    return static_cast<DataEditor*>(cellWidget(row, Data));
}

QCheckBox* SendListTable::checkBox(int row) const
{
    return static_cast<QCheckBox*>(cellWidget(row, Check));
}
