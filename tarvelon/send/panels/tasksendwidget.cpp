#include "tarvelon/send/panels/tasksendwidget.h"
#include "ui_tasksendwidget.h"

#include "common/files.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/logs/savebuffer.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/panels/panelparts.h"
#include "tarvelon/send/panels/tasklistfile.h"
#include "widgets/filedialogs.h"

#include <QLineEdit>
#include <QStandardItemModel>

namespace {

enum Column { Check, Name, SendType, Id, Type, Format, Protocol, Times, Interval, IdRule, DataRule, Len, Data };

constexpr quint64 kMaxTimedBurst = 1000;

/// CAN FD has no remote frames.
void lockProtocols(QComboBox* protocols, bool remote)
{
    auto* items = static_cast<QStandardItemModel*>(protocols->model());
    for (int index = ovix::ProtocolFd; index < protocols->count(); ++index)
        items->item(index)->setEnabled(!remote);
}

} // namespace

TaskSendWidget::TaskSendWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TaskSendWidget>())
{
    m_ui->setupUi(this);
    m_table = m_ui->m_pTableWidgetDatas;
    m_table->setColumns({Name, Id, Type, Format, Protocol, Times, Interval, Len, Data},
                        {24, 48, 106, 70, 126, 118, 74, 74, 80, 82, 94, 46, 170});
    m_table->horizontalHeader()->setSectionResizeMode(Check, QHeaderView::Fixed);

    connect(m_ui->m_pPushButtonAdd, &QPushButton::clicked, this, &TaskSendWidget::onPushButtonAdd);
    connect(m_ui->m_pPushButtonDelete, &QPushButton::clicked, m_table, &FrameTable::removeSelectedRow);
    connect(m_ui->m_pPushButtonUp, &QPushButton::clicked, m_table, &FrameTable::onPushButtonUP);
    connect(m_ui->m_pPushButtonDown, &QPushButton::clicked, m_table, &FrameTable::onPushButtonDown);
    connect(m_ui->m_pPushButtonSave, &QPushButton::clicked, this, &TaskSendWidget::onPushButtonSave);
    connect(m_ui->m_pPushButtonLoad, &QPushButton::clicked, this, &TaskSendWidget::onPushButtonLoad);
    connect(m_ui->m_pPushButtonSend, &QPushButton::clicked, this, &TaskSendWidget::onPushButtonSend);
    connect(m_ui->m_pPushButtonStop, &QPushButton::clicked, this, &TaskSendWidget::onPushButtonStop);
    connect(m_table, &QTableWidget::itemChanged, this, &TaskSendWidget::onTableWidgetItemChanged);
    connect(m_table, &FrameTable::lengthChanged, this, &TaskSendWidget::offerDataRules);
}

TaskSendWidget::~TaskSendWidget() = default;

std::vector<TaskData> TaskSendWidget::getTasks() const
{
    std::vector<TaskData> tasks;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (const TaskRow content = rowAt(row); content.checkState != Qt::Unchecked)
            tasks.push_back(content.task);
    }
    return tasks;
}

void TaskSendWidget::addTask(const TaskData& task)
{
    TaskRow content{.task = task, .idText = QString::number(task.id, 16)};
    content.task.sendType = content.task.idRule = content.task.dataRule = 0;
    appendRow(content, ovix::ClassicDataSize);
}

void TaskSendWidget::setChannelProtocol(int protocol)
{
    m_channelProtocol = std::clamp<int>(protocol, ovix::ProtocolCan, ovix::ProtocolFdBrs);
}

void TaskSendWidget::setSendButtonEnabled(bool enabled)
{
    m_ui->m_pPushButtonSend->setEnabled(enabled);
}

void TaskSendWidget::setStopButtonEnabled(bool enabled)
{
    m_ui->m_pPushButtonStop->setEnabled(enabled);
}

void TaskSendWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_table->retranslateRows();
        for (int row = 0; row < m_table->rowCount(); ++row) {
            m_table->setItemTexts(row, SendType, sendTypeTexts());
            m_table->setItemTexts(row, IdRule, ruleTexts());
            m_table->setItemTexts(row, DataRule, dataRuleTexts(m_table->box(row, DataRule)->count() - 1));
        }
    }
    QWidget::changeEvent(event);
}

void TaskSendWidget::onPushButtonAdd()
{
    appendRow({.task = FrameTable::newFrame(m_channelProtocol), .idText = "00000000"}, ovix::ClassicDataSize);
}

void TaskSendWidget::onPushButtonSave()
{
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("CSV File(*.csv)"));
    if (path.isEmpty())
        return;
    std::vector<TaskRow> rows;
    for (int row = 0; row < m_table->rowCount(); ++row)
        rows.push_back(rowAt(row));
    FileRefusal refusal = FileRefusal::None;
    const bool saved = saveUnlessClaimed(path, TaskListFile::write(rows), refusal).ok;
    if (refusal != FileRefusal::None)
        PanelParts::inform(this, refusalText(refusal));
    else if (saved)
        PanelParts::inform(this, tr("Save successfully"));
}

void TaskSendWidget::onPushButtonLoad()
{
    const QString path = filedialogs::openFile(this, tr("Load File"), {}, tr("CSV File(*.csv);;"));
    const auto content = path.isEmpty() ? std::nullopt : files::load(path);
    if (!content)
        return;
    const auto rows = TaskListFile::read(*content);
    if (!rows) {
        PanelParts::inform(this, tr("File format is incorrect"));
        return;
    }
    m_table->setRowCount(0);
    for (const TaskRow& row : *rows) {
        const int protocol = row.task.protocol <= m_channelProtocol ? row.task.protocol : 0;
        appendRow(row, std::min<int>(row.task.dataLen, maxDataLength(protocol)));
    }
}

void TaskSendWidget::onPushButtonSend()
{
    if (m_table->rowCount() > 0 && m_table->checkIdentifiers())
        Q_EMIT begainTaskSend(m_ui->m_pComboBoxSendType->currentIndex());
}

void TaskSendWidget::onPushButtonStop()
{
    Q_EMIT stopTaskSend();
}

void TaskSendWidget::onTableWidgetItemChanged(QTableWidgetItem* pItem)
{
    if (pItem->column() != Times || m_ui->m_pComboBoxSendType->currentIndex() != TimedSend)
        return;
    bool isNumber = false;
    const quint64 times = pItem->text().toULongLong(&isNumber);
    if (!isNumber || times > kMaxTimedBurst)
        pItem->setText(QString::number(isNumber ? kMaxTimedBurst : 1));
}

void TaskSendWidget::offerDataRules(int row, int length)
{
    QComboBox* rules = m_table->box(row, DataRule);
    rules->clear();
    rules->addItems(dataRuleTexts(length));
}

void TaskSendWidget::showIdentifierName(int row)
{
    const NameMap names = DataHub::instance().nameMap.get();
    if (const quint32 id = m_table->frameAt(row).id; names.contains(id))
        m_table->item(row, Name)->setText(IdentifierLabel::find(names, id).name);
}

void TaskSendWidget::appendRow(const TaskRow& content, int ruleBytes)
{
    const int row = m_table->appendRow(content.task, content.idText, m_channelProtocol);
    const QSignalBlocker noItemChanges(m_table);
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    check->setCheckState(content.checkState);
    m_table->setItem(row, Check, check);
    m_table->item(row, Times)->setText(content.sendTimesText);
    m_table->item(row, Interval)->setText(content.intervalText);
    m_table->addBox(row, SendType, sendTypeTexts(), content.task.sendType);
    m_table->addBox(row, IdRule, ruleTexts(), content.task.idRule);
    m_table->addBox(row, DataRule, dataRuleTexts(ruleBytes), content.task.dataRule);

    QLineEdit* id = m_table->idEdit(row);
    PanelParts::setInputRule(id, "[a-fA-F0-9]{8}");
    connect(id, &QLineEdit::textEdited, this, [this, id] { showIdentifierName(m_table->rowOf(id, Id)); });

    QComboBox* formats = m_table->box(row, Format);
    QComboBox* protocols = m_table->box(row, Protocol);
    lockProtocols(protocols, formats->currentIndex());
    connect(formats, qOverload<int>(&QComboBox::currentIndexChanged), protocols, [protocols](bool remote) {
        lockProtocols(protocols, remote);
        if (remote)
            protocols->setCurrentIndex(ovix::ProtocolCan);
    });
}

TaskRow TaskSendWidget::rowAt(int row) const
{
    TaskRow content{.checkState = m_table->item(row, Check)->checkState(),
                    .task = m_table->frameAt(row),
                    .idText = m_table->idEdit(row)->text(),
                    .sendTimesText = m_table->item(row, Times)->text(),
                    .intervalText = m_table->item(row, Interval)->text()};
    content.task.sendType = quint8(m_table->box(row, SendType)->currentIndex());
    content.task.idRule = quint8(m_table->box(row, IdRule)->currentIndex());
    content.task.dataRule = quint8(m_table->box(row, DataRule)->currentIndex());
    return content;
}

QStringList TaskSendWidget::sendTypeTexts()
{
    return {tr("Normal send"), tr("Self to self")};
}

QStringList TaskSendWidget::ruleTexts()
{
    return {tr("Fix"), tr("Increase")};
}

QStringList TaskSendWidget::dataRuleTexts(int bytes)
{
    QStringList texts{tr("Fix")};
    for (int byte = 0; byte < bytes; ++byte)
        texts.append(QString::number(byte) + ' ' + tr("Increase"));
    return texts;
}
