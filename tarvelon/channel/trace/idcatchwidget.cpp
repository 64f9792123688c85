#include "tarvelon/channel/trace/idcatchwidget.h"

#include "common/hextext.h"
#include "tarvelon/channel/table/dataformat.h"
#include "tarvelon/channel/trace/tracesignals.h"
#include "ui_idcatchwidget.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>

namespace {

constexpr int kByteCount = Ovix_CANFD_Data::kMaxLength;
constexpr int kBytesPerRow = 8;
constexpr int kLeastCellWidth = 60;
constexpr int kCellHeight = 24;
constexpr QColor kNumberBackground(164, 209, 255);

/// Each row of values has a row with the bytes' numbers above it.
constexpr int valueRow(int byte)
{
    return 2 * (byte / kBytesPerRow) + 1;
}

} // namespace

IDCatchWidget::IDCatchWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::IDCatchWidget>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(":/Tarvelon/Resources/List.png"));
    m_ui->m_pLineEditID->setValidator(new QRegularExpressionValidator(QRegularExpression("[a-fA-F0-9]{8}"), this));
    InitTableWidet();
    Translate();

    connect(m_ui->m_pComboBoxFormat, qOverload<int>(&QComboBox::currentIndexChanged), this, &IDCatchWidget::onShwoData);
    connect(m_ui->m_pSwitch, &SwitchButton::checkedChanged, this, &IDCatchWidget::onPushbuttonStart);
    connect(m_ui->m_pPushButtonRefresh, &QPushButton::clicked, this, &IDCatchWidget::onPushbuttonRefresh);
    connect(&m_pacer, &UpdatePacer::due, this, &IDCatchWidget::onShwoData);
}

IDCatchWidget::~IDCatchWidget() = default;

void IDCatchWidget::InitTableWidet()
{
    QTableWidget* table = m_ui->tableWidget;
    table->horizontalHeader()->setMinimumSectionSize(kLeastCellWidth);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setMinimumSectionSize(kCellHeight);
    table->verticalHeader()->setDefaultSectionSize(kCellHeight);
    for (int byte = 0; byte < kByteCount; ++byte) {
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignCenter);
        QTableWidgetItem* number = value->clone();
        number->setText(QString::number(byte));
        number->setBackground(kNumberBackground);
        table->setItem(valueRow(byte) - 1, byte % kBytesPerRow, number);
        table->setItem(valueRow(byte), byte % kBytesPerRow, value);
    }
}

void IDCatchWidget::Translate()
{
    m_ui->retranslateUi(this);
    m_ui->m_pComboBoxFormat->setItemText(HexFormat, tr("Data") + " (HEX)");
    m_ui->m_pComboBoxFormat->setItemText(DecimalFormat, tr("Data") + " (DEC)");
    m_ui->m_pComboBoxFormat->setItemText(BinaryFormat, tr("Data") + " (BIN)");
}

void IDCatchWidget::onPushbuttonStart(bool on)
{
    m_capturedId.reset();
    if (!on)
        return;
    m_capturedId = text::parseHex(m_ui->m_pLineEditID->text()).value_or(0);
    Q_EMIT slg_ID(static_cast<int>(*m_capturedId), ForTracing);
}

void IDCatchWidget::onPushbuttonRefresh()
{
    m_latest = {};
    m_changed.reset();
    onShwoData();
}

void IDCatchWidget::RecvFromChannel(const Ovix_CANFD_Data& frame)
{
    if (frame.id() != m_capturedId || frame.length == 0)
        return;
    for (std::size_t byte = 0; byte < std::min(frame.bytes().size(), m_latest.bytes().size()); ++byte) {
        if (frame.data[byte] != m_latest.data[byte])
            m_changed.set(byte);
    }
    m_latest = frame;
    m_pacer.request();
}

void IDCatchWidget::onShwoData()
{
    const int format = m_ui->m_pComboBoxFormat->currentIndex();
    for (int byte = 0; byte < kByteCount; ++byte) {
        QTableWidgetItem* cell = m_ui->tableWidget->item(valueRow(byte), byte % kBytesPerRow);
        cell->setText(byte < m_latest.length ? byteText(m_latest.data[byte], format) : QString());
        cell->setForeground(m_changed[byte] ? Qt::red : Qt::black);
    }
}

void IDCatchWidget::closeEvent(QCloseEvent* event)
{
    Q_EMIT slg_close(CaptureWindow);
    QWidget::closeEvent(event);
}

void IDCatchWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}
