#include "tarvelon/channel/trace/idtracewidget.h"

#include "common/hextext.h"
#include "tarvelon/channel/trace/tracesignals.h"
#include "tarvelon/channel/windowkind.h"
#include "ui_idtracewidget.h"

#include <QCloseEvent>
#include <QIntValidator>

namespace {

enum Column { PeriodColumn, LengthColumn, DataColumn, CountColumn, ColumnCount };

constexpr int kPeriodWidth = 95;
constexpr int kLengthWidth = 30;
constexpr int kDataWidth = 1160;
constexpr int kCountWidth = 60;
constexpr int kPixelsPerByte = 18;

QString byteRuler()
{
    QString ruler;
    for (std::size_t i = 0; i < Ovix_CANFD_Data::kMaxLength; ++i)
        ruler.append(QString::number(i).rightJustified(2, '0')).append(' ');
    return ruler;
}

/// Digits of one width, so that each byte stands under its number, and blanks so narrow that 64 bytes fit the column.
QFont byteFont(int pointSize)
{
    QFont font("monospace", pointSize);
    font.setStyleHint(QFont::Monospace);
    font.setWordSpacing(kPixelsPerByte - QFontMetricsF(font).horizontalAdvance("00 "));
    return font;
}

} // namespace

IDTraceWidget::IDTraceWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::IDTraceWidget>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(":/Tarvelon/Resources/List.png"));
    m_ui->lineEdit_2->setValidator(
        new QIntValidator(IdentifierTrace::kLeastBufferSize, IdentifierTrace::kGreatestBufferSize, this));
    setUpTable();
    Translate();

    QScrollBar* scrollBar = m_ui->m_pVerticalScrollBar;
    connect(m_ui->widget_4, &SwitchButton::checkedChanged, this, &IDTraceWidget::onPushbuttonStart);
    connect(m_ui->m_Clear, &QPushButton::clicked, this, &IDTraceWidget::onClear);
    connect(m_ui->radioButton_2, &QRadioButton::toggled, this,
            [this](bool changesOnly) { m_trace.setDashesUnchangedBytes(changesOnly); });
    connect(&m_pacer, &UpdatePacer::due, this, &IDTraceWidget::showTail);
    connect(scrollBar, &QScrollBar::valueChanged, this, &IDTraceWidget::onUpdata);
    connect(m_ui->tableWidget, &CANFDDatasTableWidget::tableResize, this,
            [this, scrollBar] { onUpdata(scrollBar->value()); });
    connect(m_ui->tableWidget, &CANFDDatasTableWidget::keyPress, this, &IDTraceWidget::onTableKeyPress);
    connect(m_ui->tableWidget, &CANFDDatasTableWidget::tableWheelEvent, this,
            [this](int delta) { onTableKeyPress(delta > 0 ? Qt::Key_Up : Qt::Key_Down); });
}

IDTraceWidget::~IDTraceWidget() = default;

void IDTraceWidget::setUpTable()
{
    CANFDDatasTableWidget* table = m_ui->tableWidget;
    table->buildRows();
    table->setTextElideMode(Qt::ElideNone);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setMinimumSectionSize(kLengthWidth);
    table->setColumnWidth(PeriodColumn, kPeriodWidth);
    table->setColumnWidth(LengthColumn, kLengthWidth);
    table->setColumnWidth(DataColumn, kDataWidth);
    table->setColumnWidth(CountColumn, kCountWidth);

    const QFont font = byteFont(table->font().pointSize() - 1);
    table->horizontalHeaderItem(DataColumn)->setFont(font);
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, DataColumn)->setFont(font);
}

void IDTraceWidget::setChannel(unsigned char channel)
{
    m_channel = channel;
    Translate();
}

void IDTraceWidget::Translate()
{
    m_ui->retranslateUi(this);
    m_ui->tableWidget->horizontalHeaderItem(DataColumn)->setText(byteRuler());
    m_ui->comboBox->clear();
    m_ui->comboBox->addItem(m_channel == kMergeWindowKind ? "FF" : tr("Channel") + QString::number(m_channel));
}

void IDTraceWidget::RecvDataFromChannel(const Ovix_CANFD_Data& frame)
{
    if (m_trace.add(frame))
        m_pacer.request();
}

void IDTraceWidget::onPushbuttonStart(bool on)
{
    m_ui->lineEdit_2->setEnabled(!on);
    if (!on) {
        m_trace.stop();
        return;
    }
    const quint32 id = text::parseHex(m_ui->lineEdit->text()).value_or(0);
    m_trace.start(id, m_ui->lineEdit_2->text().toInt());
    Q_EMIT slg_ID(static_cast<int>(id), ForTracing);
    showTail();
}

void IDTraceWidget::showTail()
{
    onUpdata(static_cast<int>(m_trace.rows().size()));
}

void IDTraceWidget::onUpdata(int position)
{
    CANFDDatasTableWidget* table = m_ui->tableWidget;
    const int total = static_cast<int>(m_trace.rows().size());
    const int rowsBefore = std::exchange(m_shownRows, std::min(table->visibleRowCount(), total));
    const int end = std::clamp(position, m_shownRows, total);
    for (int row = 0; row < std::max(rowsBefore, m_shownRows); ++row) {
        std::array<QString, ColumnCount> texts;
        if (row < m_shownRows) {
            const ShowData& data = m_trace.rows()[end - m_shownRows + row];
            texts = {data.periodText(), data.lengthText(), data.dataText(), QString::number(data.count)};
        }
        for (int column = 0; column < ColumnCount; ++column)
            table->item(row, column)->setText(texts[column]);
    }

    const QSignalBlocker noSecondRedraw(m_ui->m_pVerticalScrollBar);
    m_ui->m_pVerticalScrollBar->setRange(m_shownRows, total);
    m_ui->m_pVerticalScrollBar->setValue(end);
}

void IDTraceWidget::onTableKeyPress(int nKey)
{
    m_ui->tableWidget->stepSelection(nKey == Qt::Key_Up, m_shownRows, *m_ui->m_pVerticalScrollBar);
}

void IDTraceWidget::onClear()
{
    m_trace.clear();
    showTail();
}

void IDTraceWidget::closeEvent(QCloseEvent* event)
{
    Q_EMIT slg_close(TraceWindow);
    QWidget::closeEvent(event);
}

void IDTraceWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}
