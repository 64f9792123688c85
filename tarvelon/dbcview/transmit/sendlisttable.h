#pragma once

#include "tarvelon/dbcview/transmit/sendlistfile.h"

#include <QTableWidget>

#include <map>
#include <optional>

class DataEditor;
class DbcDatabase;
class DbcMessage;
class QCheckBox;

/// The transmit panel's send list. One of its rows is the shown row, whose signals the signal table has.
class SendListTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { Check, Name, Id, CanType, SendTimes, Interval, Length, Data };

    using QTableWidget::QTableWidget;

    SendListRow rowAtIndex(int row) const;
    std::vector<SendListRow> rows() const;
    void setRows(const std::vector<SendListRow>& rows);
    /// Its name, identifier and length cannot be edited.
    void onAddMsgTable(const DbcMessage& message);
    /// Gives a row whose name is that of one message of its number the kind of that message, where the list did not
    /// give the row a kind, or gave it the standard one only by leaving "FrameType" out, or where the number has a
    /// standard and an extended message: lists saved before the two were told apart gave every row of the number one
    /// kind.
    void adoptKinds(const DbcDatabase& database);

    void onPushButtonUP();
    void onPushButtonDown();
    /// Appends an unchecked CAN copy of the last row.
    void onPushButtonAdd();
    void onPushButtonDelete();
    void onPushButtonAllCheck();
    void onPushBUttonInvert();
    void onPUshButtonClear();

    DataEditor* dataEditor(int row) const;
    /// -1 for none. The mark follows its row when rows move.
    int shownRow() const { return m_nCurRow.row(); }
    void setShownRow(int row) { m_nCurRow = model()->index(row, 0); }

Q_SIGNALS:
    void shownRowRemoved();
    void dataEdited(int row);
    void byteEditorRequested(int row);

private:
    /// As sent, but of no kind where none was given, so that a moved or copied row is given one as the row was.
    SendListRow contentOf(int row) const;
    bool isExtended(int row) const;
    void insertListRow(int row, const SendListRow& content);
    /// What a row of the identifier without a kind of its own is then sent as.
    void holdKind(const QString& id, bool extended);
    DataEditor* createDataEditWidget(const QString& text);
    /// `toRow` is the place to insert it, counted before the row is taken out.
    void onMoveRow(int currentRow, int toRow);
    int rowOf(const DataEditor* editor) const;
    QCheckBox* checkBox(int row) const;

    /// The kinds that rows of an identifier were added with, so that a copied or retyped row is sent like the
    /// message with that identifier. A row keeps its own kind where its identifier has both.
    struct Kinds {
        bool standard = false;
        bool extended = false;
        /// The kind of the row last added from the database, or imported with a kind, or given one by the database.
        std::optional<bool> held;
    };
    std::map<uint32_t, Kinds> m_mapExtended;
    QPersistentModelIndex m_nCurRow;
};
