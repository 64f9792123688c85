#pragma once

#include "common/dbcloader.h"
#include "tarvelon/core/sendparams.h"
#include "widgets/waitcursor.h"

#include <QWidget>

#include <atomic>

namespace Ui {
class DBCTransmitWidget;
}

/// The DBC transmit panel: the user picks messages from a database, sets their signals and has a channel send the list.
class DBCTransmitWidget : public QWidget
{
    Q_OBJECT

public:
    /// `openFlag` is set for as long as the panel exists.
    explicit DBCTransmitWidget(std::atomic<bool>& openFlag, QWidget* parent = nullptr);
    ~DBCTransmitWidget() override;

    void loadDatabase(const QString& path);

public Q_SLOTS:
    /// The channel reports the end of a send.
    void slg_stop(int result);

Q_SIGNALS:
    /// `nType` is a SendMode.
    void DBCSend(const std::vector<TaskData>& vecDatas, int nType);
    void stopDBCSend();
    void Close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class BitLengths { Hidden, Shown };

    void connectControls();
    void Translate();
    void fitToTexts();
    void showHit(const QString& text);

    void LoadDBCFile();
    void onParseResult(const DbcDatabasePtr& database, const QString& strName);
    void onFilterChange(const QString& text);
    void onFindData(const QString& filter, BitLengths bitLengths);
    void onPushButtonHide();

    void onTreecustomContextMenuRequested();
    void onActionRightClickSend(const QString& messageName);
    void onTablecustomContextMenuRequested();
    void onClickedItem(int row);
    void onAddSignalTable(int row, const DbcMessage& message);
    QByteArray shownPayload() const;
    void onsetTableData(const QByteArray& payload);
    void onDataEdited(int row);
    void onValueEntered(const DBC::Signal& signal, std::optional<uint64_t> bits);
    void onDATAeditList(int row);

    void onListTransmitData();
    void onListStopData();
    void onexportFile();
    void onimportFile();

    std::unique_ptr<Ui::DBCTransmitWidget> m_ui;
    std::atomic<bool>* const m_pOpenFlag;
    DbcLoader m_loader;
    std::optional<WaitCursor> m_waitCursor;
    /// Never null.
    DbcDatabasePtr m_dbcNetwork;
    /// What stands before the path in the title.
    QString m_titleHead;
};
