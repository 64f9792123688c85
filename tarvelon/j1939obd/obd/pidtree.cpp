#include "tarvelon/j1939obd/obd/pidtree.h"

#include <QXmlStreamWriter>

namespace {

constexpr std::size_t kPidRows = 96;
constexpr int kXmlIndentation = 4;

/// The groups of the file that have a row; none without a usable file.
std::vector<PidGroup> readShownGroups()
{
    std::optional<PidFile> file = PidFile::read();
    if (!file || !file->groups)
        return {};
    file->groups->resize(kPidRows);
    return std::move(*file->groups);
}

} // namespace

void PidTree::loadPidTree(int language)
{
    clear();
    const std::vector<PidGroup> groups = readShownGroups();
    for (const PidGroup& group : groups) {
        auto* row = new QTreeWidgetItem(this);
        for (std::size_t entry = 0; entry < group.entries.size(); ++entry)
            new QTreeWidgetItem(row);
    }
    label(groups, language);
}

void PidTree::relabel(int language)
{
    label(readShownGroups(), language);
}

void PidTree::label(const std::vector<PidGroup>& groups, int language)
{
    const auto name = [language](QTreeWidgetItem* row, const QString& pid, const PidName& names) {
        row->setText(Pid, pid);
        row->setText(Name, names.in(language));
        row->setToolTip(Name, names.in(language));
    };
    for (int index = 0; index < topLevelItemCount() && index < std::ssize(groups); ++index) {
        const PidGroup& group = groups[index];
        QTreeWidgetItem* row = topLevelItem(index);
        name(row, group.pid, group.name);
        for (int entry = 0; entry < row->childCount() && entry < std::ssize(group.entries); ++entry) {
            name(row->child(entry), group.pid, group.entries[entry].name);
            row->child(entry)->setText(Unit, " ");
        }
    }
}

QList<int> PidTree::pids() const
{
    QList<int> pids;
    for (int index = 0; index < topLevelItemCount(); ++index)
        pids << pidNumber(topLevelItem(index)->text(Pid));
    return pids;
}

std::optional<int> PidTree::currentPid() const
{
    if (!currentItem())
        return std::nullopt;
    return pidNumber(currentItem()->text(Pid));
}

void PidTree::onShowData(const PidValues& values, int pid)
{
    const QTreeWidgetItem* row = rowOf(pid);
    for (int entry = 0; row && entry < row->childCount() && entry < std::ssize(values); ++entry) {
        if (const std::optional<PidValue>& value = values[entry]) {
            row->child(entry)->setText(Value, value->text);
            row->child(entry)->setText(Unit, value->unit);
        }
    }
}

void PidTree::mark(int pid, const QString& status)
{
    if (QTreeWidgetItem* row = rowOf(pid)) {
        row->setText(Status, status);
        row->setForeground(Status, QBrush(Qt::red));
    }
}

QByteArray PidTree::toXml() const
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(kXmlIndentation);
    xml.writeStartDocument();
    xml.writeStartElement("Data");
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = topLevelItem(index);
        xml.writeStartElement("Project");
        xml.writeAttribute("pid", row->text(Pid));
        for (int entry = 0; entry < row->childCount(); ++entry) {
            xml.writeEmptyElement("sub");
            xml.writeAttribute("pid", row->child(entry)->text(Pid));
            xml.writeAttribute("name", row->child(entry)->text(Name));
            xml.writeAttribute("value", row->child(entry)->text(Value));
            xml.writeAttribute("unit", row->child(entry)->text(Unit));
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return document;
}
