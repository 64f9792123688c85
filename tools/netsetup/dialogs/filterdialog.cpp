#include "tools/netsetup/dialogs/filterdialog.h"

#include "common/canlimits.h"
#include "common/files.h"
#include "common/hextext.h"

#include <QCloseEvent>
#include <QMessageBox>

namespace {

constexpr int kChannelsWithFile = 2;

template <int Capacity>
FilterRows rowsOf(const ronsel::FilterList<Capacity>& list, ovix::FilterFrameType frameType)
{
    const auto idText = [](quint32 id) { return "0x" + QString::number(id, 16); };
    FilterRows rows;
    for (const ronsel::Filter& filter : std::span(list.entries, std::min<quint32>(list.count, Capacity)))
        rows.append({frameType, filter.type, idText(filter.id1), idText(filter.id2)});
    return rows;
}

/// True when rows were left out.
template <int Capacity>
bool fill(ronsel::FilterList<Capacity>& list, ovix::FilterFrameType frameType, const FilterRows& rows)
{
    for (const FilterRow& row : rows) {
        if (row.frameType != frameType)
            continue;
        if (list.count == Capacity)
            return true;
        list.entries[list.count++] = {.type = static_cast<std::uint8_t>(row.filterType),
                                      .id1 = filterfile::identifier(row.id1),
                                      .id2 = filterfile::identifier(row.id2)};
    }
    return false;
}

} // namespace

FilterDialog::FilterDialog(int channel, const Standard_Extend& filters, QWidget* parent)
    : FilterEditor(parent), m_channel(channel),
      m_committedRows(rowsOf(filters.standard, ovix::FilterStandard) + rowsOf(filters.extended, ovix::FilterExtended))
{
    setRows(m_committedRows);
    m_rowsAtOpen = rows();
}

Standard_Extend FilterDialog::filterData()
{
    Standard_Extend filters{};
    reportSurplus(fill(filters.standard, ovix::FilterStandard, m_committedRows),
                  fill(filters.extended, ovix::FilterExtended, m_committedRows));
    return filters;
}

void FilterDialog::closeEvent(QCloseEvent* event)
{
    if (rows() == m_rowsAtOpen) {
        reject();
        return;
    }
    const auto answer =
        QMessageBox::information(this, "Hit", "Whether to commit changes", QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes && !commitRows())
        event->ignore();
    else
        accept();
}

void FilterDialog::onPushButtonOK()
{
    if (commitRows())
        accept();
}

QString FilterDialog::fileFilter() const
{
    return "JSON File(*.json)";
}

void FilterDialog::load(const QString& path)
{
    // A file that cannot be opened gets the same message as one that cannot be parsed.
    showFile(files::load(path).value_or(QByteArray()));
}

bool FilterDialog::commitRows()
{
    const FilterRows table = rows();
    for (const FilterRow& row : table) {
        if (const QString fault = faultOf(row); !fault.isEmpty()) {
            inform(fault);
            return false;
        }
    }
    m_committedRows = table;
    SaveFilterFile();
    return true;
}

void FilterDialog::SaveFilterFile()
{
    // Only a mirror: the rows reach the adapter whether or not it can be written.
    if (m_channel < kChannelsWithFile)
        save(filterfile::channelPath(m_channel));
}

QString FilterDialog::faultOf(const FilterRow& row)
{
    const std::optional<quint32> id1 = text::parseHex(row.id1);
    const std::optional<quint32> id2 = text::parseHex(row.id2);
    if (!id1 || !id2 || row.frameType < 0 || row.filterType < 0)
        return tr("ID set error");

    const bool standard = row.frameType == ovix::FilterStandard;
    if (*id1 > *id2 && row.filterType == ovix::FilterRange)
        return standard ? tr("ID2 should be greater than or equal to ID1.") : tr("ID1 > ID2");
    if (*id1 > *id2 || *id2 > (standard ? kMaxStandardId : kMaxExtendedId))
        return tr("ID set error");
    return {};
}
