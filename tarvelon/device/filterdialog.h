#pragma once

#include "drivers/include/ovix.h"
#include "widgets/filtereditor.h"

#include <array>

// The acceptance filters of one channel, as the adapter takes them. Unused entries are zero.
struct FilterBlock {
    uint32_t standardCount = 0;
    std::array<Ovix_FilterEntry, ovix::MaxStandardFilters> standard{};
    uint32_t extendedCount = 0;
    std::array<Ovix_FilterEntry, ovix::MaxExtendedFilters> extended{};
};

// Edits the filter file of one channel. A new or empty file gets the list that accepts every identifier.
class FilterDialog : public FilterEditor
{
    Q_OBJECT

public:
    explicit FilterDialog(uint8_t channel, QWidget* parent = nullptr);

    // Tells the user when the table has more rows than the adapter has room for.
    FilterBlock filterData();
    // Accepts every identifier.
    static FilterBlock defaultFilterData();

    // Makes the next run of the program start from the default lists.
    static void emptyChannelFiles();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onPushButtonOK() override;
    bool save(const QString& path) override;
    void LoadFilterFile();
    bool SaveFilterFile();

    QString m_channelFile;
    FilterRows m_rowsAtOpening;
};
