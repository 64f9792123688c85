#pragma once

#include "tarvelon/channel/pipeline/displaybuffer.h"
#include "tarvelon/channel/table/rowformatter.h"

#include <QObject>
#include <QTimer>

#include <optional>

class CANFDDatasTableWidget;
class ChannelPipeline;
class QScrollBar;

/// Shows one screenful of a channel's display buffer in the frame table, and handles scrolling, selecting, copying
/// and searching there.
class FrameTablePresenter : public QObject
{
    Q_OBJECT

public:
    /// A search result: the how-manieth match it is, counted from 1, of how many.
    struct Match {
        int current = 0;
        int total = 0;
    };

    FrameTablePresenter(CANFDDatasTableWidget& table, QScrollBar& scrollBar, ChannelPipeline& pipeline,
                        bool withChannelColumn);

    /// Shows the entries from `position` on, or the last ones for DisplayBuffer::tail.
    void refill(int position);
    /// Shows the same place again; the tail stays the tail.
    void refillInPlace();
    void setDisplayMode(DisplayMode mode);
    void setTimeMode(int mode);
    void setDataFormat(int format);
    /// Shows the columns that the user has chosen.
    void applyColumnChoice();
    void retranslate();

    /// The frame that the selected row shows.
    std::optional<Ovix_CANFD_Data> selectedFrame() const;
    /// Selects the nearest entry above the current row that has this identifier, wrapping around.
    std::optional<Match> findPrevious(std::uint32_t id) { return find(id, true); }
    /// The same below the current row.
    std::optional<Match> findNext(std::uint32_t id) { return find(id, false); }
    /// Puts the text of the cell that was clicked last on the clipboard.
    void onCopy();

private:
    std::optional<Match> find(std::uint32_t id, bool up);
    void buildRows();
    void fillRow(int row, const ClassifiedEntry* entry);
    void fitColumns();
    void stretchDataColumn();
    void showColumns(column::Choice shown);
    int filledRows() const { return static_cast<int>(m_page.entries.size()); }

    void onTableResize();
    void onTableSliderValueChanged(int nVal);
    void onTableKeyPress(int nKey);
    void onTableWheelEvent(int nVal);
    void onClicked(int r, int c);
    void onDoubleClicked(int r, int c);
    void selectClickedCell();

    CANFDDatasTableWidget& m_table;
    QScrollBar& m_scrollBar;
    ChannelPipeline& m_pipeline;
    RowFormatter m_formatter;
    DisplayMode m_mode = DisplayMode::Scroll;
    DisplayBuffer::Page m_page; ///< What the rows show.

    QTimer m_clickTimer{this};
    int m_clickedRow = -1;
    int m_clickedColumn = -1;
    bool m_doubleClicked = false;
};
