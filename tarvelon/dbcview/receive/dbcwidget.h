#pragma once

#include "common/dbcloader.h"
#include "tarvelon/core/feeds.h"
#include "tarvelon/dbcview/receive/logreplay.h"
#include "tarvelon/dbcview/receive/messagetreemodel.h"
#include "tarvelon/dbcview/receive/transportlistener.h"
#include "widgets/waitcursor.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class DBCWidget;
}
class ExportJob;

/// The DBC receive view: shows frames as the messages and signals of a database. It deletes itself when it is closed,
/// and must be gone before the feed or flag that it was given.
///
/// Frames are fetched in batches on the GUI thread, which no other thread ever waits for.
class DBCWidget : public QWidget
{
    Q_OBJECT

public:
    /// A channel's view. It keeps the feed open while it has a database and is not paused.
    DBCWidget(int channel, FrameFeed& feed, QWidget* parent = nullptr);
    /// The main window's view, which replays logs.
    explicit DBCWidget(std::atomic<bool>& openFlag, QWidget* parent = nullptr);
    ~DBCWidget() override;

    void loadDatabase(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    DBCWidget(int channel, std::atomic<bool>& openFlag, FrameQueue* feed, QWidget* parent);

    void Translate();
    void updateTitle();
    void updateReadButton();
    void fitToTexts();
    /// Widens the column of the signals' value descriptions for those of the database.
    void fitDescriptions();

    void onToolButtonLoadDBC();
    void onParseResult(const DbcDatabasePtr& database, const QString& strName);
    void unloadDatabase();
    void shutDown();

    void onProcessData();
    void showLiveFrames();
    void showReplayedFrames();

    void onPushButtonRunStateClick();
    void onPushButtonLoadFile();
    void onReadEnd();
    void endReplay();

    void onToolButtonClear();
    void onToolButtonShowID();
    void onToolButtonExport();
    /// The exports that have not ended go on alone, and the program's end waits for them (RunningSaves).
    void leaveExports();
    void ComboBoxDisplayTypeCurrentlndexChanged(int index);
    void onItemPressed(const QModelIndex& index);
    void onActionSend(const MessageRow& row);

    std::unique_ptr<Ui::DBCWidget> m_ui;
    const int m_nChannel;
    std::atomic<bool>* const m_pOpenFlag;
    /// Null in the main window's view.
    FrameQueue* const m_feed;

    DbcLoader m_loader;
    std::optional<WaitCursor> m_waitCursor;
    QString m_databasePath;
    QStringList m_descriptionTexts;
    MessageTable m_messages;
    TransportListener m_transport;
    MessageTreeModel m_model;
    QTimer m_fetchTimer;
    bool m_bStop = false;
    std::optional<LogReplay> m_replay;
    std::vector<std::unique_ptr<ExportJob>> m_exports;
};
