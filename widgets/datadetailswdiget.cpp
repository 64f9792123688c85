#include "widgets/datadetailswdiget.h"

#include "ui_datadetailswdiget.h"

#include <QRegExpValidator>

#include <algorithm>

namespace {

constexpr int kColumns = 16;
constexpr int kColumnWidth = 43;
constexpr int kRowHeight = 24;
constexpr int kCellPadding = 10;
constexpr QColor kIndexColor(164, 209, 255);

struct RadixFormat {
    const char* suffix;
    int base;
    int digits;
    const char* pattern;
};

constexpr RadixFormat kRadixFormats[] = {
    {" (HEX)", 16, 2, "[a-fA-F0-9]{2}"},
    {" (DEC)", 10, 1, "^(25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])$"},
    {" (BIN)", 2, 8, "[0-1]{8}"},
};

/// What each entry of the order selector adds from one cell to the next.
constexpr int kFillSteps[] = {1, -1, 0};

struct Wording {
    QString radixPrefix;
    QStringList fillOrders;
    QString textLabel;
    QString ok;
};

} // namespace

DataDetailsWdiget::DataDetailsWdiget(int length, const QString& idText, const QByteArray& data, int mode,
                                     QWidget* parent, Variant variant)
    : FancyDialog(parent), m_ui(std::make_unique<Ui::DataDetailsWdiget>())
{
    length = std::max(0, length);
    setUpForm(*m_ui);
    applyVariant(variant);
    for (int radix = 0; radix < RadixCount; ++radix)
        m_validators[radix] = new QRegExpValidator(QRegExp(QLatin1String(kRadixFormats[radix].pattern)), this);
    m_ui->m_pLineEditVal->setValidator(m_validators[Hexadecimal]);
    m_ui->m_pLineEditID->setText(QStringLiteral("0x") + idText);
    m_ui->m_pLineEditASC->setMaxLength(length);

    buildGrid(length);
    applyRadix();
    showInCells(data, Letters::Upper);
    showInTextLine(data);

    const std::initializer_list<QWidget*> editTools = {m_ui->m_pComboBoxRestType, m_ui->label_2, m_ui->m_pLineEditVal,
                                                       m_ui->m_pPushButtonFill, m_ui->m_pPushButtonOK};
    for (QWidget* tool : editTools)
        tool->setHidden(mode != EditMode);

    connect(m_ui->m_pComboBoxDataType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DataDetailsWdiget::onCurrentIndexChanged);
    connect(m_ui->m_pLineEditASC, &QLineEdit::textChanged, this, &DataDetailsWdiget::onTextChanged);
    connect(m_ui->m_pPushButtonFill, &QPushButton::clicked, this, &DataDetailsWdiget::onPushButtonFill);
    if (mode == EditMode)
        connect(m_ui->m_pPushButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

DataDetailsWdiget::~DataDetailsWdiget() = default;

QByteArray DataDetailsWdiget::getData() const
{
    QByteArray bytes;
    bytes.reserve(m_cells.size());
    for (const QLineEdit* cell : m_cells)
        bytes.append(static_cast<char>(cell->text().toUInt(nullptr, kRadixFormats[m_radix].base)));
    return bytes;
}

void DataDetailsWdiget::onCurrentIndexChanged(int nIndex)
{
    const QByteArray bytes = getData();
    m_radix = static_cast<Radix>(nIndex);
    applyRadix();
    showInCells(bytes, Letters::Upper);
}

void DataDetailsWdiget::onPushButtonFill()
{
    const int start = m_ui->m_pLineEditVal->text().toInt(nullptr, 16);
    const int step = kFillSteps[m_ui->m_pComboBoxRestType->currentIndex()];
    QByteArray bytes;
    for (int i = 0; i < m_cells.size(); ++i)
        bytes.append(static_cast<char>(start + i * step));
    showInCells(bytes, Letters::Lower);
    showInTextLine(bytes);
}

void DataDetailsWdiget::onTextChanged(const QString& strText)
{
    const QByteArray bytes = strText.toLatin1();
    if (bytes.size() <= m_cells.size() && QString::fromLatin1(bytes) == strText)
        showInCells(bytes, Letters::Lower);
}

void DataDetailsWdiget::onCellTextChanged()
{
    showInTextLine(getData());
}

void DataDetailsWdiget::applyVariant(Variant variant)
{
    Wording wording;
    if (variant == Variant::Analyser) {
        wording = {tr("Data"), {tr("Ascending"), tr("Descending"), tr("ALL")}, tr("ASC："), tr("OK")};
        m_ui->m_pLineEditID->setFixedWidth(100);
        setWindowIcon(QIcon(QStringLiteral(":/Tarvelon/Resources/app.ico")));
    } else {
        wording = {tr("Date"), {tr("Ascending order"), tr("Descending order"), tr("All")}, tr("AScall："), tr("Ok")};
        m_ui->m_pLineEditID->setFixedWidth(120);
        // Its form is lower; the title bar stays on top of it.
        resize(width(), height() - getCenterWidget()->height() + 311);
    }
    for (const RadixFormat& format : kRadixFormats)
        m_ui->m_pComboBoxDataType->addItem(wording.radixPrefix + QLatin1String(format.suffix));
    m_ui->m_pComboBoxRestType->addItems(wording.fillOrders);
    m_ui->label_3->setText(wording.textLabel);
    m_ui->m_pPushButtonOK->setText(wording.ok);
}

void DataDetailsWdiget::buildGrid(int length)
{
    QTableWidget* table = m_ui->m_pTableWidgetData;
    table->setStyleSheet(QStringLiteral("QLineEdit{background:transparent;border-width:0;border-style:outset}"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    table->setColumnCount(kColumns);
    table->setRowCount(2 * ((length + kColumns - 1) / kColumns));

    QWidget* previous = table;
    for (int i = 0; i < length; ++i) {
        const int indexRow = 2 * (i / kColumns);
        auto* index = new QTableWidgetItem(QString::number(i));
        index->setFlags(Qt::ItemIsEnabled);
        index->setBackground(kIndexColor);
        index->setTextAlignment(Qt::AlignCenter);
        table->setItem(indexRow, i % kColumns, index);

        auto* cell = new QLineEdit;
        cell->setAlignment(Qt::AlignCenter);
        table->setCellWidget(indexRow + 1, i % kColumns, cell);
        connect(cell, &QLineEdit::textChanged, this, &DataDetailsWdiget::onCellTextChanged);
        m_cells.append(cell);
        setTabOrder(previous, cell);
        previous = cell;
    }
}

void DataDetailsWdiget::applyRadix()
{
    for (QLineEdit* cell : qAsConst(m_cells))
        cell->setValidator(m_validators[m_radix]);
    // Eight binary digits need more than the usual column.
    const int textWidth = fontMetrics().horizontalAdvance(u'0') * kRadixFormats[m_radix].digits;
    m_ui->m_pTableWidgetData->horizontalHeader()->setDefaultSectionSize(
        std::max(kColumnWidth, textWidth + kCellPadding));
}

void DataDetailsWdiget::showInCells(const QByteArray& bytes, Letters letters)
{
    const RadixFormat& format = kRadixFormats[m_radix];
    for (int i = 0; i < m_cells.size(); ++i) {
        const quint8 byte = i < bytes.size() ? bytes[i] : 0;
        const QString text = QString::number(byte, format.base).rightJustified(format.digits, u'0');
        const QSignalBlocker blocker(m_cells[i]);
        m_cells[i]->setText(letters == Letters::Upper ? text.toUpper() : text);
    }
}

void DataDetailsWdiget::showInTextLine(const QByteArray& bytes)
{
    const QSignalBlocker blocker(m_ui->m_pLineEditASC);
    m_ui->m_pLineEditASC->setText(QString::fromLatin1(bytes.constData())); // ends at the first zero byte
}
