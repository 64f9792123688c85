#include "tarvelon/dbcview/receive/dbcsendwidget.h"

#include "common/hextext.h"
#include "common/numbertext.h"
#include "common/pacer.h"
#include "tarvelon/core/sendparams.h"
#include "tarvelon/dbcview/dbctexts.h"
#include "tarvelon/dbcview/fitting.h"
#include "tarvelon/dbcview/signalencoding.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "ui_dbcsendwidget.h"
#include "widgets/popups.h"

#include <QIntValidator>

#include <algorithm>

namespace {

enum RowKind { MessageKind = 1, SignalKind = 2 };

constexpr int kKindRole = Qt::UserRole;
/// What a cell stands for: the flag behind a frame type or format, the last accepted text of a value.
constexpr int kMeaningRole = Qt::UserRole + 1;

constexpr int kRangeColumn = MessageRow::SignalColumnCount;
constexpr int kFirstByteColumn = 2;
constexpr int kLongestInterval = 9999;

/// The dialog's message row lacks the number.
constexpr int columnOf(int viewColumn)
{
    return viewColumn - 1;
}

bool isValueCell(const QTreeWidgetItem* item, int column)
{
    return column == MessageRow::Value && item->data(0, kKindRole) == SignalKind;
}

QString descriptionsText(const DBC::Signal& signal)
{
    QString all;
    for (const auto& [key, description] : signal.valueDescriptions)
        all += QString::number(static_cast<int32_t>(key)) + ':' + QString::fromStdString(description) + ' ';
    return all;
}

/// True when every frame went out.
bool SendThread(const DBCTaskData& task, int channel, int sendType, const std::stop_token& stop)
{
    const QByteArray payload = text::parseHexBytes(task.strData);
    if (task.sendTimes == 0 || payload.size() > ovix::FdDataSize)
        return false;

    Ovix_CANFD_Transmit_Data record{};
    record.id = task.id | (task.bStandard ? 0 : ovix::ExtendedBit) | (task.bDataFrame ? 0 : ovix::RemoteBit);
    record.length = task.dataLen;
    record.channel = static_cast<uint8_t>(channel);
    record.flags = payload.size() > ovix::ClassicDataSize ? ovix::KindFd : ovix::KindClassic;
    record.sendType = sendType;
    std::ranges::copy(payload, record.data);

    const auto driver = OvixCANFDInterface::getInstance();
    Pacer pacer(stop);
    bool allSent = true;
    for (quint32 count = 0; count < task.sendTimes; ++count) {
        if (stop.stop_requested() || !driver->isDeviceOpen())
            return false;
        if (driver->transmit(channel, {&record, 1}) == 0) {
            allSent = false;
            pacer.restart();
        } else {
            pacer.wait(std::chrono::milliseconds(task.sendInterval));
        }
    }
    return allSent;
}

} // namespace

DBCSendWidget::DBCSendWidget(const MessageRow& row, int channel, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DBCSendWidget>()), m_pMessage(row.received().message),
      m_nChannel(channel), m_payload(row.received().data)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* intervalValidator = new QIntValidator(0, kLongestInterval, this);
    QLocale plainDigits = QLocale::c();
    plainDigits.setNumberOptions(QLocale::RejectGroupSeparator);
    intervalValidator->setLocale(plainDigits);
    m_ui->m_pLineEditSendInterval->setValidator(intervalValidator);
    m_ui->m_pLineEditFrequency->setValidator(new QRegExpValidator(QRegExp("[1-9][0-9]+$"), this));
    buildTree(row);

    QTreeWidget* tree = m_ui->m_pTreeWidgetMessage;
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &DBCSendWidget::openPersistentEditor);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &DBCSendWidget::onItemSelectionChanged);
    connect(tree, &QTreeWidget::itemChanged, this, &DBCSendWidget::onItemChanged);
    // Enter leaves the editor open but gives the keyboard to the tree, which would swallow the next digit typed.
    connect(tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    focusEditor();
            });
    connect(m_ui->m_pushButtonSend, &QPushButton::clicked, this, &DBCSendWidget::onPushButtonSendClick);
    connect(this, &DBCSendWidget::SendCompleted, this, &DBCSendWidget::onSendCompleted);
}

DBCSendWidget::~DBCSendWidget()
{
    // An editor that is still open commits its text when the tree goes.
    m_ui->m_pTreeWidgetMessage->disconnect(this);
}

void DBCSendWidget::done(int result)
{
    m_sendThread.request_stop();
    QDialog::done(result);
}

void DBCSendWidget::buildTree(const MessageRow& row)
{
    QTreeWidget* tree = m_ui->m_pTreeWidgetMessage;
    m_messageItem = new QTreeWidgetItem(tree);
    for (int column = MessageRow::Id; column < MessageRow::ColumnCount; ++column)
        m_messageItem->setText(columnOf(column), row.text(column));
    m_messageItem->setIcon(0, QIcon(":/Tarvelon/Resources/msg.png"));
    m_messageItem->setData(0, kKindRole, MessageKind);
    m_messageItem->setData(columnOf(MessageRow::FrameType), kMeaningRole, row.received().extended);
    m_messageItem->setData(columnOf(MessageRow::FrameFormat), kMeaningRole, row.received().remote);

    auto* headings = new QTreeWidgetItem(m_messageItem);
    for (int column = MessageRow::SignalName; column < MessageRow::SignalColumnCount; ++column)
        headings->setText(column, MessageRow::signalTitle(column));
    headings->setText(kRangeColumn, tr("Range"));

    for (int signal = 0; signal < row.signalCount(); ++signal)
        addSignalRow(row, signal);
    m_hexItem = new QTreeWidgetItem(m_messageItem);
    m_binaryItem = new QTreeWidgetItem(m_messageItem);
    showPayload();

    m_messageItem->setExpanded(true);
    for (int column = 0; column < tree->columnCount(); ++column) {
        if (column != MessageRow::Notes)
            tree->resizeColumnToContents(column);
    }
    // All of a signal's descriptions stand in one cell: a long list is elided rather than push the bytes away.
    tree->setColumnWidth(MessageRow::Description,
                         std::min(tree->columnWidth(MessageRow::Description), kWidestDescription));
}

void DBCSendWidget::addSignalRow(const MessageRow& row, int signal)
{
    const DBC::Signal& record = *m_pMessage->signalList()[signal];
    auto* item = new QTreeWidgetItem(m_messageItem);
    for (int column = MessageRow::SignalName; column < MessageRow::SignalColumnCount; ++column)
        item->setText(column, row.signalText(signal, column));
    item->setText(MessageRow::Description, descriptionsText(record));
    item->setText(kRangeColumn, text::number(record.minimum) + " - " + text::number(record.maximum));
    item->setIcon(MessageRow::SignalName, QIcon(":/Tarvelon/Resources/Signal.png"));
    item->setData(0, kKindRole, SignalKind);
    item->setData(MessageRow::Value, kMeaningRole, item->text(MessageRow::Value));
}

void DBCSendWidget::showPayload()
{
    m_messageItem->setText(columnOf(MessageRow::Data), payloadText(m_payload));
    const int visible = std::min(m_payload.size(), m_ui->m_pTreeWidgetMessage->columnCount() - kFirstByteColumn);
    for (int index = 0; index < visible; ++index) {
        const uint8_t byte = m_payload.at(index);
        m_hexItem->setText(kFirstByteColumn + index, text::hex(byte, 2));
        m_binaryItem->setText(kFirstByteColumn + index, QString::number(byte, 2).rightJustified(8, '0'));
    }
}

void DBCSendWidget::openPersistentEditor(QTreeWidgetItem* pItem, int column)
{
    if (!isValueCell(pItem, column))
        return;
    m_ui->m_pTreeWidgetMessage->openPersistentEditor(pItem, column);
    m_pEditItem = pItem;
    focusEditor();
}

void DBCSendWidget::focusEditor()
{
    QWidget* editor = m_pEditItem ? m_ui->m_pTreeWidgetMessage->itemWidget(m_pEditItem, MessageRow::Value) : nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setFocus();
        line->selectAll();
    }
}

void DBCSendWidget::onItemSelectionChanged()
{
    if (QTreeWidgetItem* item = std::exchange(m_pEditItem, nullptr))
        m_ui->m_pTreeWidgetMessage->closePersistentEditor(item, MessageRow::Value);
}

void DBCSendWidget::onItemChanged(QTreeWidgetItem* item, int column)
{
    if (!isValueCell(item, column))
        return;
    const QSignalBlocker blocker(m_ui->m_pTreeWidgetMessage);
    const DBC::Signal& signal = *m_pMessage->findSignal(item->text(MessageRow::SignalName));
    const auto bits = bitsOfPhysical(signal, item->text(column), Bounds::Bits);
    if (!bits || !encodeSignal(signal, *bits, m_payload)) {
        item->setText(column, item->data(column, kMeaningRole).toString());
        showInformation(this, tr("Hit"), tr("The entered value is out of range"));
        return;
    }
    item->setData(column, kMeaningRole, item->text(column));
    item->setText(MessageRow::RawValue, rawBitsText(*bits));
    showPayload();
}

void DBCSendWidget::onPushButtonSendClick()
{
    const auto isSet = [this](int column) { return m_messageItem->data(columnOf(column), kMeaningRole).toBool(); };
    const DBCTaskData task{.id = m_pMessage->id(),
                           .bStandard = !isSet(MessageRow::FrameType),
                           .bDataFrame = !isSet(MessageRow::FrameFormat),
                           .sendTimes = m_ui->m_pLineEditFrequency->text().toUInt(),
                           .sendInterval = m_ui->m_pLineEditSendInterval->text().toUInt(),
                           .dataLen = static_cast<quint8>(m_payload.size()),
                           .strData = payloadText(m_payload)};
    const int sendType = m_ui->m_pComboBoxSendType->currentIndex();

    m_ui->m_pushButtonSend->setEnabled(false);
    m_sendThread = std::jthread([this, task, sendType](const std::stop_token& stop) {
        Q_EMIT SendCompleted(SendThread(task, m_nChannel, sendType, stop));
    });
}

void DBCSendWidget::onSendCompleted(bool b)
{
    m_ui->m_pushButtonSend->setEnabled(true);
    if (isVisible())
        showInformation(this, tr("Tips"), b ? tr("Send successfully") : tr("Fail to send"));
}
