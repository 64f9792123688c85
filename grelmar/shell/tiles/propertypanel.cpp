#include "grelmar/shell/tiles/propertypanel.h"

#include "common/dbcdatabase.h"
#include "common/hextext.h"
#include "grelmar/shell/database/dbcpanel.h"
#include "grelmar/shell/database/signaltree.h"
#include "grelmar/tiles/tilerecords.h"

#include <QEvent>
#include <QLineEdit>
#include <QMap>

#include <algorithm>

namespace {

constexpr int kMaxSignals = 15;
constexpr int kIndentation = 24;
constexpr QColor kRowColors[] = {{255, 255, 255}, {245, 245, 245}};

// The rows' own colours would be hidden by a background or a border here.
constexpr char kAttributeStyle[] = R"(
QTreeView { font-family: '微软雅黑', 'Segoe UI'; background: white; }
QTreeView::item { padding: 5px 12px; }
QTreeView::item:has-children { color: #333; border-bottom: 1px solid #eee; }
QTreeView::item:selected:!has-children { border-radius: 3px; }
QTreeView::item:selected:has-children { background: white; }
)";

QString shortestText(double value)
{
    return value == 0 ? "0" : QString::number(value);
}

/// The message that a tile is bound to, while the tree lists it with the signal: of several messages with a signal
/// of that name, the one that the tile decodes.
std::optional<quint32> boundMessage(const SignalTree& tree, const QString& signalName, std::optional<quint32> bound)
{
    return bound && tree.listsSignal(*bound, signalName) ? bound : std::nullopt;
}

} // namespace

PropertyPanel::PropertyPanel(QWidget* parent) : threewidget(parent)
{
    setTreeStyle(kAttributeStyle);
    setIndentation(kIndentation);
    retranslate();
}

void PropertyPanel::RT_showProperty(const DbcPanel& dbc, const QString& signalName, std::optional<quint32> messageId,
                                    const landmark& settings)
{
    std::optional<quint32> id = boundMessage(dbc.signalTree(), signalName, messageId);
    if (!id)
        id = dbc.signalTree().findSignalItem(signalName);
    if (!id) {
        RT_initProperty({noSignalGroup()}, settings);
        return;
    }
    QList<Row> rows = signalRows(*id, *dbc.database()->findMessage(*id)->findSignal(signalName));
    // A value tile has no ratio to change; its word for that stands in either language, as it always has.
    rows.append(Row{QT_TR_NOOP("Change the ratio"), "无"});
    RT_initProperty({{QT_TR_NOOP("Signal information"), 0, rows}}, settings);
}

void PropertyPanel::RT_showPropertyS(const DbcPanel& dbc, QList<PlottedSignal> plotted, const landmark& settings)
{
    // By name, and signals of one name in the order of their curves; a signal plotted twice is shown once.
    std::stable_sort(plotted.begin(), plotted.end(),
                     [](const PlottedSignal& a, const PlottedSignal& b) { return a.name < b.name; });
    QList<Group> groups;
    QList<std::pair<QString, quint32>> shown;
    for (const auto& [name, messageId] : plotted) {
        std::optional<quint32> id = boundMessage(dbc.signalTree(), name, messageId);
        if (!id)
            id = dbc.signalTree().RT_Search(name);
        if (!id || groups.size() == kMaxSignals || shown.contains({name, *id}))
            continue;
        shown.append({name, *id});
        QList<Row> rows = signalRows(*id, *dbc.database()->findMessage(*id)->findSignal(name));
        rows.append(Row{QT_TR_NOOP("Change the ratio"), {}, QT_TR_NOOP("NO")});
        rows.append(Row{QT_TR_NOOP("Signal alias"), settings.text});
        groups.append(Group{QT_TR_NOOP("Signal %1 information"), int(groups.size()) + 1, rows});
    }
    RT_initProperty(groups.isEmpty() ? QList{noSignalGroup()} : groups, settings);
}

void PropertyPanel::clearProperties()
{
    m_content = {};
    clear();
}

QList<PropertyPanel::Row> PropertyPanel::signalRows(quint32 messageId, const DBC::Signal& signal)
{
    // The number alone, whatever the kind: the number 0 shows as nothing.
    const quint32 number = messageId & DbcDatabase::kIdentifierMask;
    return {
        {QT_TR_NOOP("ID"), number == 0 ? QString() : text::hex(number)},
        {QT_TR_NOOP("Signal Name"), QString::fromStdString(signal.name)},
        {QT_TR_NOOP("Unit"), QString::fromStdString(signal.unit)},
        {QT_TR_NOOP("Offset"), shortestText(signal.offset)},
        {QT_TR_NOOP("Bit width"), QString::number(signal.bitSize)},
        {QT_TR_NOOP("Srarting position"), QString::number(signal.startBit)},
        {QT_TR_NOOP("Due to the fact that"), shortestText(signal.factor)},
        {QT_TR_NOOP("Minimum value"), QString::number(signal.minimum, 'f', 2)},
        {QT_TR_NOOP("Maximum value"), QString::number(signal.maximum, 'f', 2)},
    };
}

PropertyPanel::Group PropertyPanel::noSignalGroup()
{
    QList<Row> rows = signalRows(0, {});
    rows.removeFirst(); // the identifier
    for (Row& row : rows)
        row.value.clear();
    rows.append(Row{QT_TR_NOOP("Change the ratio"), " "});
    rows.append(Row{QT_TR_NOOP("Signal alias"), " "});
    return {QT_TR_NOOP("Signal information"), 0, rows};
}

void PropertyPanel::RT_initProperty(QList<Group> groups, const landmark& settings)
{
    groups.append(Group{QT_TR_NOOP("Locate"),
                        0,
                        {
                            {QT_TR_NOOP("X-axis"), QString::number(settings.x)},
                            {QT_TR_NOOP("Y-axis"), QString::number(settings.y)},
                            {QT_TR_NOOP("Width"), QString::number(settings.width)},
                            {QT_TR_NOOP("Height"), QString::number(settings.height)},
                        }});
    groups.append(Group{QT_TR_NOOP("background-color"), 0, {{QT_TR_NOOP("Color-value"), settings.color}}});
    m_content = {settings.text, groups};
    render();
}

void PropertyPanel::render()
{
    clear();
    if (m_content.groups.isEmpty())
        return;
    addTitleRow(m_content.title);

    QMap<QString, QMap<QString, QString>> groups;
    for (const Group& group : m_content.groups) {
        QString label = tr(group.label);
        if (group.number > 0)
            label = label.arg(group.number);
        QMap<QString, QString>& rows = groups[label];
        for (const Row& row : group.rows)
            rows[tr(row.label)] = row.textValue ? tr(row.textValue) : row.value;
    }
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        auto* groupItem = new QTreeWidgetItem(this, {group.key()});
        for (auto row = group->cbegin(); row != group->cend(); ++row) {
            const QColor color = kRowColors[groupItem->childCount() % 2];
            auto* item = new QTreeWidgetItem(groupItem, {row.key(), row.value()});
            item->setBackground(kKeyColumn, color);
            item->setBackground(kNameColumn, color);
        }
    }
    expandAll();
    resizeColumnToContents(kKeyColumn);
}

void PropertyPanel::addTitleRow(const QString& title)
{
    auto* field = new QLineEdit(title);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setStyleSheet("QLineEdit { padding: 0px; border: none; }");
    setItemWidget(new QTreeWidgetItem(this, {tr("Name")}), kNameColumn, field);
}

void PropertyPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        render();
    }
    threewidget::changeEvent(event);
}

void PropertyPanel::retranslate()
{
    setHeaderLabels({tr("Attribute"), tr("Attribute value")});
}
