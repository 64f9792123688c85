#pragma once

#include <QTableWidget>

class QScrollBar;

/// A table that never scrolls by itself: it has one screenful of rows, which its owner fills from the place that a
/// separate scroll bar names.
class CANFDDatasTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int kBuiltRows = 64;
    static constexpr int kRowPixels = 25;

    explicit CANFDDatasTableWidget(QWidget* parent = nullptr);

    /// The rows that a viewport of this height shows, at most `kBuiltRows`.
    static int rowsThatFit(int height, double dotsPerInch);
    int visibleRowCount() const { return m_visibleRows; }

    /// Replaces the rows by `kBuiltRows` rows of empty items.
    void buildRows();
    /// The row of the first selected cell; -1 without a selection.
    int selectedRow() const;
    /// Moves the selection one row, or at the edge of the filled rows moves `scrollBar` instead.
    void stepSelection(bool up, int filledRows, QScrollBar& scrollBar);

Q_SIGNALS:
    void tableResize();
    /// Only for Qt::Key_Up and Qt::Key_Down.
    void keyPress(int nKey);
    void tableWheelEvent(int nVal);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const double m_dotsPerInch;
    int m_visibleRows;
};
