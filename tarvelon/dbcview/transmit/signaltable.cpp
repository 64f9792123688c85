#include "tarvelon/dbcview/transmit/signaltable.h"

#include "common/bytespan.h"
#include "common/hextext.h"
#include "tarvelon/dbcview/dbctexts.h"
#include "tarvelon/dbcview/fitting.h"
#include "tarvelon/dbcview/signalencoding.h"

#include <QComboBox>

#include <algorithm>

namespace {

constexpr int kRawDigits = 8;
constexpr int kActualDecimals = 6;

} // namespace

SignalTable::SignalTable(QWidget* parent) : QTableWidget(parent)
{
    connect(this, &QTableWidget::cellChanged, this, &SignalTable::onItemTextChange);
}

void SignalTable::showMessage(const DbcMessage& message)
{
    clearMessage();
    const QSignalBlocker blocker(this);
    m_pCurMessage = message;
    setRowCount(static_cast<int>(message.signalList().size()));
    for (int row = 0; row < rowCount(); ++row)
        addSignalRow(row);

    // The column only grows, so that it does not jump between messages.
    int widest = 0;
    for (int row = 0; row < rowCount(); ++row)
        widest = std::max(widest, cellWidget(row, Description)->sizeHint().width());
    const int gridLine = showGrid() ? 1 : 0;
    setColumnWidth(Description, std::max(columnWidth(Description), std::min(widest, kWidestDescription) + gridLine));
}

void SignalTable::clearMessage()
{
    const QSignalBlocker blocker(this);
    setRowCount(0);
    m_pCurMessage.reset();
}

void SignalTable::addSignalRow(int row)
{
    const DBC::Signal& signal = signalAt(row);
    const std::pair<Column, QString> cells[] = {
        {Name, QString::fromStdString(signal.name)},
        {RawValue, {}},
        {ActualValue, {}},
        {Unit, QString::fromStdString(signal.unit)},
        {Factor, QString::number(signal.factor)},
        {Offset, QString::number(signal.offset)},
        {StartBit, startPositionText(signal)},
        {BitLength, QString::number(signal.bitSize)},
        {Comment, QString::fromStdString(signal.comment)},
    };
    for (const auto& [column, text] : cells)
        setItem(row, column, new QTableWidgetItem(text));

    std::map<qint64, QString> descriptions;
    for (const auto& [key, description] : signal.valueDescriptions)
        descriptions[rawOfDescriptionKey(signal, key)] = QString::fromStdString(description);
    auto* box = new QComboBox;
    for (const auto& [raw, description] : descriptions)
        box->addItem(QString::number(raw) + " - " + description, raw);
    connect(box, qOverload<int>(&QComboBox::activated), this,
            [this, row, box](int index) { onCurrentIndexChange(row, box->itemData(index).toLongLong()); });
    setCellWidget(row, Description, box);
}

void SignalTable::showPayload(const QByteArray& payload)
{
    const QSignalBlocker blocker(this);
    for (int row = 0; row < rowCount(); ++row) {
        const DBC::Signal& signal = signalAt(row);
        const auto value = decodeSignal(signal, nullptr, bytesOf(payload));
        item(row, RawValue)->setText(value ? text::hex(value->bits, kRawDigits) : QString());
        item(row, ActualValue)->setText(value ? QString::number(value->physical, 'f', kActualDecimals) : QString());

        auto* box = static_cast<QComboBox*>(cellWidget(row, Description));
        const bool mayBeDescribed = value && descriptionKey(signal, *value);
        box->setCurrentIndex(mayBeDescribed ? box->findData(qint64{value->raw}) : -1);
    }
}

void SignalTable::onItemTextChange(int row, int column)
{
    const DBC::Signal& signal = signalAt(row);
    if (column == RawValue) {
        enterBits(signal, bitsOfRawText(signal, item(row, column)->text()));
    } else if (column == ActualValue) {
        Q_EMIT valueEntered(signal, bitsOfPhysical(signal, item(row, column)->text(), Bounds::BitsAndRange));
    }
}

void SignalTable::onCurrentIndexChange(int row, int64_t raw)
{
    enterBits(signalAt(row), bitsOfRaw(signalAt(row), raw));
}

void SignalTable::enterBits(const DBC::Signal& signal, std::optional<uint64_t> bits)
{
    Q_EMIT valueEntered(signal, bits && areBitsInRange(signal, *bits) ? bits : std::nullopt);
}
