#include "tarvelon/signals/window/signaltree.h"

#include "common/dbcdatabase.h"
#include "common/hextext.h"

namespace {

enum Column { IdColumn, NameColumn };

constexpr int kIdColumnWidth = 150;
constexpr int kIdDigits = 8;
constexpr QColor kCheckedColour(255, 128, 128);

} // namespace

SignalTree::SignalTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderLabels({tr("ID"), tr("name")});
    setColumnWidth(IdColumn, kIdColumnWidth);
    connect(this, &QTreeWidget::itemChanged, this, &SignalTree::onItemChanged);
}

void SignalTree::addMessages(const DbcDatabase& database)
{
    const QIcon headingIcon(":/Tarvelon/Resources/green.png");
    QList<QTreeWidgetItem*> messageRows;
    for (const auto& [id, message] : database.messages()) {
        auto* messageRow = new QTreeWidgetItem({"0x" + text::hex(message.id(), kIdDigits), message.name()});
        messageRow->setData(IdColumn, Qt::UserRole, id);
        auto* heading = new QTreeWidgetItem(messageRow, {tr("Signal name")});
        heading->setIcon(IdColumn, headingIcon);
        for (const DBC::Signal* signal : message.signalList()) {
            auto* row = new QTreeWidgetItem(messageRow, {QString(), QString::fromStdString(signal->name)});
            row->setCheckState(IdColumn, Qt::Unchecked);
        }
        messageRows << messageRow;
    }
    addTopLevelItems(messageRows);
}

void SignalTree::uncheck(QTreeWidgetItem* row)
{
    setChecked(row, false);
}

void SignalTree::checkAll(const QStringList& names)
{
    const QSet<QString> wanted(names.begin(), names.end());
    for (QTreeWidgetItemIterator row(this); *row; ++row) {
        if ((*row)->parent() && wanted.contains(signalName(*row))) {
            setChecked(*row, true);
            (*row)->parent()->setExpanded(true);
        }
    }
}

quint32 SignalTree::messageId(const QTreeWidgetItem* row)
{
    return row->parent()->data(IdColumn, Qt::UserRole).toUInt();
}

QString SignalTree::signalName(const QTreeWidgetItem* row)
{
    return row->text(NameColumn);
}

void SignalTree::setChecked(QTreeWidgetItem* row, bool checked)
{
    const QSignalBlocker quiet(this);
    row->setCheckState(IdColumn, checked ? Qt::Checked : Qt::Unchecked);
    row->setBackground(IdColumn, checked ? kCheckedColour : QColor(Qt::white));
}

void SignalTree::onItemChanged(QTreeWidgetItem* row)
{
    const bool checked = row->checkState(IdColumn) == Qt::Checked;
    setChecked(row, checked);
    Q_EMIT signalToggled(row, checked);
}
