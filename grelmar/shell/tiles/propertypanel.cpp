#include "grelmar/shell/tiles/propertypanel.h"

#include "common/hextext.h"
#include "grelmar/shell/database/dbcpanel.h"
#include "grelmar/shell/database/signaltree.h"
#include "grelmar/tiles/tilerecords.h"

#include <QEvent>
#include <QLineEdit>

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

} // namespace

PropertyPanel::PropertyPanel(QWidget* parent) : threewidget(parent)
{
    setTreeStyle(kAttributeStyle);
    setIndentation(kIndentation);
    retranslate();
}

void PropertyPanel::RT_showProperty(const DbcPanel& dbc, const QString& signalName, const landmark& settings)
{
    const std::optional<quint32> id = dbc.signalTree().findSignalItem(signalName);
    if (!id) {
        RT_initProperty(noSignalGroups(), settings);
        return;
    }
    Rows rows = signalRows(*id, *dbc.database()->findMessage(*id)->findSignal(signalName));
    rows[tr("Change the ratio")] = "无";
    RT_initProperty({{tr("Signal information"), rows}}, settings);
}

void PropertyPanel::RT_showPropertyS(const DbcPanel& dbc, const QStringList& signalNames, const landmark& settings)
{
    Groups groups;
    for (const QString& name : signalNames) {
        const std::optional<quint32> id = dbc.signalTree().RT_Search(name);
        if (!id || groups.size() == kMaxSignals)
            continue;
        Rows rows = signalRows(*id, *dbc.database()->findMessage(*id)->findSignal(name));
        rows[tr("Change the ratio")] = tr("NO");
        rows[tr("Signal alias")] = settings.text;
        groups.insert(tr("Signal %1 information").arg(groups.size() + 1), rows);
    }
    RT_initProperty(groups.isEmpty() ? noSignalGroups() : groups, settings);
}

PropertyPanel::Rows PropertyPanel::signalRows(quint32 messageId, const DBC::Signal& signal)
{
    return {
        {tr("ID"), messageId == 0 ? QString() : text::hex(messageId)},
        {tr("Signal Name"), QString::fromStdString(signal.name)},
        {tr("Unit"), QString::fromStdString(signal.unit)},
        {tr("Offset"), shortestText(signal.offset)},
        {tr("Bit width"), QString::number(signal.bitSize)},
        {tr("Srarting position"), QString::number(signal.startBit)},
        {tr("Due to the fact that"), shortestText(signal.factor)},
        {tr("Minimum value"), QString::number(signal.minimum, 'f', 2)},
        {tr("Maximum value"), QString::number(signal.maximum, 'f', 2)},
    };
}

PropertyPanel::Groups PropertyPanel::noSignalGroups()
{
    Rows rows = signalRows(0, {});
    rows.remove(tr("ID"));
    std::ranges::fill(rows, QString());
    rows[tr("Change the ratio")] = " ";
    rows[tr("Signal alias")] = " ";
    return {{tr("Signal information"), rows}};
}

void PropertyPanel::RT_initProperty(Groups propertyGroups, const landmark& settings)
{
    propertyGroups[tr("Locate")] = {
        {tr("X-axis"), QString::number(settings.x)},
        {tr("Y-axis"), QString::number(settings.y)},
        {tr("Width"), QString::number(settings.width)},
        {tr("Height"), QString::number(settings.height)},
    };
    propertyGroups[tr("background-color")] = {{tr("Color-value"), settings.color}};

    clear();
    addTitleRow(settings.text);
    for (auto group = propertyGroups.cbegin(); group != propertyGroups.cend(); ++group)
        addGroup(group.key(), group.value());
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

void PropertyPanel::addGroup(const QString& label, const Rows& rows)
{
    auto* group = new QTreeWidgetItem(this, {label});
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        const QColor color = kRowColors[group->childCount() % 2];
        auto* item = new QTreeWidgetItem(group, {row.key(), row.value()});
        item->setBackground(kKeyColumn, color);
        item->setBackground(kNameColumn, color);
    }
}

void PropertyPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    threewidget::changeEvent(event);
}

void PropertyPanel::retranslate()
{
    setHeaderLabels({tr("Attribute"), tr("Attribute value")});
}
