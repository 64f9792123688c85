#include "grelmar/shell/database/signaltree.h"

#include "common/dbcdatabase.h"
#include "common/hextext.h"

#include <QEvent>

namespace {

constexpr int kIdentifierDigits = 8;
constexpr int kHeadingRow = 0;
/// On a message row: DbcMessage::frameId(), as the identifier text does not tell the kind.
constexpr int kFrameIdRole = Qt::UserRole;

QString searchForm(QString text)
{
    return text.remove("0x", Qt::CaseInsensitive).toLower();
}

/// The message row when its identifier or one of its signals matches, else its heading row when that does.
QTreeWidgetItem* firstMatch(QTreeWidgetItem* message, const QString& keyword)
{
    const auto matches = [&](const QTreeWidgetItem* row, int column) {
        return searchForm(row->text(column)).contains(keyword);
    };
    if (matches(message, threewidget::kKeyColumn))
        return message;
    for (int row = 0; row < message->childCount(); ++row) {
        if (matches(message->child(row), threewidget::kNameColumn))
            return message;
    }
    QTreeWidgetItem* heading = message->child(kHeadingRow);
    return matches(heading, threewidget::kKeyColumn) ? heading : nullptr;
}

bool hasSignalRow(const QTreeWidgetItem& message, const QString& signalName)
{
    for (int row = kHeadingRow + 1; row < message.childCount(); ++row) {
        if (message.child(row)->text(threewidget::kNameColumn) == signalName)
            return true;
    }
    return false;
}

} // namespace

SignalTree::SignalTree(QWidget* parent) : threewidget(parent)
{
    setTreeStyle("QTreeView::item { padding: 1px 2px; }");
    setUniformRowHeights(true);
    retranslateSignalTree();
}

void SignalTree::installSignalTree(const DbcDatabase& database)
{
    QList<QTreeWidgetItem*> rows;
    for (const auto& [id, message] : database.messages()) {
        auto* row = new QTreeWidgetItem(QStringList{"0x" + text::hex(message.id(), kIdentifierDigits), message.name()});
        row->setData(kKeyColumn, kFrameIdRole, id);
        row->addChild(new QTreeWidgetItem(QStringList{tr("Signal name")}));
        for (const DBC::Signal* signal : message.signalList())
            row->addChild(new QTreeWidgetItem(QStringList{QString(), QString::fromStdString(signal->name)}));
        rows << row;
    }
    clear();
    addTopLevelItems(rows);
}

std::optional<quint32> SignalTree::RT_Search(const QString& signalName) const
{
    const QTreeWidgetItem* current = currentItem();
    if (current && current->parent() && current->text(kNameColumn) == signalName)
        return current->parent()->data(kKeyColumn, kFrameIdRole).toUInt();
    return findSignalItem(signalName);
}

std::optional<quint32> SignalTree::findSignalItem(const QString& signalName) const
{
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QTreeWidgetItem* message = topLevelItem(index);
        if (hasSignalRow(*message, signalName))
            return message->data(kKeyColumn, kFrameIdRole).toUInt();
    }
    return std::nullopt;
}

bool SignalTree::listsSignal(quint32 frameId, const QString& signalName) const
{
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QTreeWidgetItem* message = topLevelItem(index);
        if (message->data(kKeyColumn, kFrameIdRole).toUInt() == frameId)
            return hasSignalRow(*message, signalName);
    }
    return false;
}

void SignalTree::RT_SeekSignal(const QString& text)
{
    const QString keyword = searchForm(text);
    QTreeWidgetItem* first = nullptr;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        QTreeWidgetItem* match = firstMatch(topLevelItem(index), keyword);
        topLevelItem(index)->setHidden(!match);
        if (!first)
            first = match;
    }

    clearSelection();
    if (keyword.isEmpty()) {
        collapseAll();
    } else if (first) {
        expandAll();
        setCurrentItem(first);
        scrollToItem(first);
    }
}

void SignalTree::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateSignalTree();
    threewidget::changeEvent(event);
}

void SignalTree::retranslateSignalTree()
{
    setHeaderLabels({tr("Message"), tr("Signal")});
    for (int index = 0; index < topLevelItemCount(); ++index)
        topLevelItem(index)->child(kHeadingRow)->setText(kKeyColumn, tr("Signal name"));
}
