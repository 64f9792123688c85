#include "tarvelon/dbcview/receive/dbcdatawidget.h"

#include "tarvelon/dbcview/dbctexts.h"
#include "tarvelon/dbcview/receive/dbcmsgidtablewidgetheader.h"
#include "tarvelon/dbcview/receive/messagetable.h"
#include "ui_dbcdatawidget.h"

namespace {

enum Column { Check, Number, Id, Name, Comment, ColumnCount };

constexpr int kCheckColumnWidth = 20;
constexpr int kRowHeight = 20;
/// On the identifier cell: DbcMessage::frameId(), as the text does not tell the kind.
constexpr int kFrameIdRole = Qt::UserRole;

} // namespace

DBCDataWidget::DBCDataWidget(const MessageTable& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_ui(std::make_unique<Ui::DBCDataWidget>())
{
    m_ui->setupUi(this);
    QTableWidget* table = m_ui->m_pTableWidgetMessages;
    auto* header = new DBCMsgIDTableWidgetHeader(Qt::Horizontal, table);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(kCheckColumnWidth);
    table->setHorizontalHeader(header);
    table->setColumnCount(ColumnCount);
    table->setColumnWidth(Check, kCheckColumnWidth);
    header->setSectionResizeMode(Check, QHeaderView::Fixed);
    table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->verticalHeader()->hide();
    applyHeaderLabels();

    const QList<DbcMessageEntry> entries = messages.entries();
    table->setRowCount(entries.size());
    for (int row = 0; row < entries.size(); ++row) {
        const DbcMessage& message = *entries[row].message;
        const QString texts[] = {
            {}, QString::number(row + 1), identifierText(message.id()), message.name(), message.comment()};
        for (int column = 0; column < ColumnCount; ++column)
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
        table->item(row, Check)->setCheckState(entries[row].shown ? Qt::Checked : Qt::Unchecked);
        table->item(row, Id)->setData(kFrameIdRole, message.frameId());
    }
    table->resizeColumnToContents(Number);
    table->resizeColumnToContents(Name);

    connect(header, &DBCMsgIDTableWidgetHeader::checkStausChange, this, &DBCDataWidget::onCheckStausChange);
    connect(m_ui->m_pPushButtonOK, &QPushButton::clicked, this, &DBCDataWidget::onOK);
}

DBCDataWidget::~DBCDataWidget() = default;

QList<uint> DBCDataWidget::getUncheckedIDs() const
{
    const QTableWidget* table = m_ui->m_pTableWidgetMessages;
    QList<uint> ids;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, Check)->checkState() == Qt::Unchecked)
            ids << table->item(row, Id)->data(kFrameIdRole).toUInt();
    }
    return ids;
}

void DBCDataWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyHeaderLabels();
    QDialog::changeEvent(event);
}

void DBCDataWidget::applyHeaderLabels()
{
    m_ui->m_pTableWidgetMessages->setHorizontalHeaderLabels({" ", tr("Num"), "ID", tr("Name"), tr("Comment")});
}

void DBCDataWidget::onCheckStausChange(bool bCheck)
{
    QTableWidget* table = m_ui->m_pTableWidgetMessages;
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, Check)->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
}
