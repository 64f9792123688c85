#include "tarvelon/device/filterdialog.h"

#include "tarvelon/device/ovixcanfdinterface.h"
#include "widgets/popups.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QMessageBox>

namespace {

FilterRows acceptAllRows()
{
    return {{ovix::FilterStandard, ovix::FilterRange, "0x00", "0x7FF"},
            {ovix::FilterExtended, ovix::FilterRange, "0x00", "0x1FFFFFFF"}};
}

// Copies as many rows of the frame type as the list has room for. False when some were left over.
bool fillList(const FilterRows& rows, ovix::FilterFrameType frameType, std::span<Ovix_FilterEntry> list,
              uint32_t& count)
{
    for (const FilterRow& row : rows) {
        // An imported row may have no filter type, and the adapter would not know what to make of it.
        if (row.frameType != frameType || row.filterType < 0)
            continue;
        if (count == list.size())
            return false;
        list[count++] = {frameType, static_cast<uint8_t>(row.filterType), filterfile::identifier(row.id1),
                         filterfile::identifier(row.id2)};
    }
    return true;
}

} // namespace

FilterDialog::FilterDialog(uint8_t channel, QWidget* parent)
    : FilterEditor(parent), m_channelFile(filterfile::channelPath(channel))
{
    setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    LoadFilterFile();
    m_rowsAtOpening = rows();
}

FilterBlock FilterDialog::filterData()
{
    const FilterRows table = rows();
    FilterBlock block;
    const bool standardFit = fillList(table, ovix::FilterStandard, block.standard, block.standardCount);
    const bool extendedFit = fillList(table, ovix::FilterExtended, block.extended, block.extendedCount);
    reportSurplus(!standardFit, !extendedFit);
    return block;
}

FilterBlock FilterDialog::defaultFilterData()
{
    FilterBlock block;
    fillList(acceptAllRows(), ovix::FilterStandard, block.standard, block.standardCount);
    fillList(acceptAllRows(), ovix::FilterExtended, block.extended, block.extendedCount);
    return block;
}

void FilterDialog::emptyChannelFiles()
{
    for (int channel = 0; channel < OvixCANFDInterface::kMaxChannels; ++channel)
        QFile(filterfile::channelPath(channel)).open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void FilterDialog::closeEvent(QCloseEvent* event)
{
    const auto wantsCommit = [this] {
        return QMessageBox::information(boxOwner(this), tr("Hit"), tr("Whether to commit changes"),
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    if (rows() != m_rowsAtOpening && wantsCommit() && !SaveFilterFile())
        event->ignore();
    else
        accept();
}

void FilterDialog::onPushButtonOK()
{
    if (SaveFilterFile())
        accept();
}

void FilterDialog::LoadFilterFile()
{
    QFile file(m_channelFile);
    if (!file.open(file.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        return;
    if (file.size() > 0) {
        showFile(file.readAll());
    } else {
        setRows(acceptAllRows());
        filterfile::save(m_channelFile, acceptAllRows());
    }
}

bool FilterDialog::SaveFilterFile()
{
    return save(m_channelFile);
}

bool FilterDialog::save(const QString& path)
{
    const bool saved = FilterEditor::save(path);
    if (!saved)
        inform(tr("Unable to write to file!"));
    return saved;
}
