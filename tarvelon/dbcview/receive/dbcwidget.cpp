#include "tarvelon/dbcview/receive/dbcwidget.h"

#include "common/files.h"
#include "tarvelon/core/uilanguage.h"
#include "tarvelon/dbcview/fitting.h"
#include "tarvelon/dbcview/receive/dbcdatawidget.h"
#include "tarvelon/dbcview/receive/dbcsendwidget.h"
#include "tarvelon/dbcview/receive/treeexport.h"
#include "tarvelon/logs/lognotices.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/runningsaves.h"
#include "ui_dbcwidget.h"
#include "widgets/filedialogs.h"
#include "widgets/popups.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QSet>

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto kFetchInterval = 40ms;

/// The items of the protocol box.
enum Protocol { CanProtocol = 0, J1939Protocol = 1 };

struct ColumnWidth {
    int least;
    /// The column grows to hold a cell like this one.
    const char* sample = "";
};

constexpr ColumnWidth kColumnWidths[MessageRow::ColumnCount] = {
    {100},
    {170},
    {120},
    {60},
    {70, "4294967295"},
    {50, "262143"},
    {50},
    {60},
    {50, "Extended frame"},
    {50, "Remote frame"},
    {60},
    {100, "00 00 00 00 00 00 00 00 "},
    {100},
};

QStringList valueDescriptionTexts(const DbcDatabase& database)
{
    QSet<QString> texts;
    for (const auto& [id, message] : database.messages()) {
        for (const DBC::Signal* signal : message.signalList()) {
            for (const auto& [key, text] : signal->valueDescriptions)
                texts.insert(QString::fromStdString(text));
        }
    }
    return texts.values();
}

} // namespace

/// The thread of an export, and the view that hears how it went, as long as the view is there. On the GUI thread.
class ExportJob : public QObject
{
public:
    QPointer<DBCWidget> view;
    bool ended = false;
    std::jthread thread; // last, so that it ends before the rest goes
};

DBCWidget::DBCWidget(int channel, FrameFeed& feed, QWidget* parent)
    : DBCWidget(channel, feed.open, &feed.frames, parent)
{
}

DBCWidget::DBCWidget(std::atomic<bool>& openFlag, QWidget* parent) : DBCWidget(0, openFlag, nullptr, parent) {}

DBCWidget::DBCWidget(int channel, std::atomic<bool>& openFlag, FrameQueue* feed, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DBCWidget>()), m_nChannel(channel), m_pOpenFlag(&openFlag),
      m_feed(feed)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->m_pTreeWidgetMessage->setModel(&m_model);
    // The form's tab order begins with the tree, and so does the window.
    m_ui->m_pTreeWidgetMessage->setFocus();
    m_ui->m_pProgressIndicator->setColor(Qt::gray);
    m_ui->m_comboBoxProtocoType->setCurrentIndex(J1939Protocol);
    m_ui->m_pButtonLoadFile->setVisible(!m_feed);
    Translate();

    connect(m_ui->m_pButtonLoad, &QToolButton::clicked, this, &DBCWidget::onToolButtonLoadDBC);
    connect(m_ui->m_pButtonClear, &QToolButton::clicked, this, &DBCWidget::onToolButtonClear);
    connect(m_ui->m_pToolButtonShowID, &QToolButton::clicked, this, &DBCWidget::onToolButtonShowID);
    connect(m_ui->m_pToolButtonExport, &QToolButton::clicked, this, &DBCWidget::onToolButtonExport);
    connect(m_ui->m_pPushButtonRunState, &QToolButton::clicked, this, &DBCWidget::onPushButtonRunStateClick);
    connect(m_ui->m_pButtonLoadFile, &QToolButton::clicked, this, &DBCWidget::onPushButtonLoadFile);
    connect(m_ui->m_comboBoxDisplayType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DBCWidget::ComboBoxDisplayTypeCurrentlndexChanged);
    connect(m_ui->m_pTreeWidgetMessage, &QTreeView::pressed, this, &DBCWidget::onItemPressed);
    connect(&m_loader, &DbcLoader::finished, this, &DBCWidget::onParseResult);
    connect(&m_fetchTimer, &QTimer::timeout, this, &DBCWidget::onProcessData);
    m_fetchTimer.start(kFetchInterval);
}

DBCWidget::~DBCWidget()
{
    shutDown();
    leaveExports();
}

void DBCWidget::closeEvent(QCloseEvent* event)
{
    shutDown();
    QWidget::closeEvent(event);
}

void DBCWidget::shutDown()
{
    *m_pOpenFlag = false;
    m_fetchTimer.stop();
    m_loader.cancel();
    m_waitCursor.reset();
    m_replay.reset();
    if (m_feed)
        m_feed->clear();
}

void DBCWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void DBCWidget::Translate()
{
    m_ui->retranslateUi(this);
    m_model.clear();
    updateTitle();
    updateReadButton();
    fitToTexts();
}

void DBCWidget::updateTitle()
{
    setWindowTitle(m_databasePath.isEmpty() ? tr("Frame Parsing - Unloaded DBC File")
                                            : tr("Frame Parsing") + " - " + m_databasePath);
}

void DBCWidget::updateReadButton()
{
    QToolButton* button = m_ui->m_pButtonLoadFile;
    // A new text would take the shortcut away.
    const QKeySequence shortcut = button->shortcut();
    button->setText(m_replay ? tr("Stop read") : tr("Read file"));
    button->setShortcut(shortcut);
    fitWidth(*button, isChineseUi() ? 90 : 100);
}

void DBCWidget::fitToTexts()
{
    fitWidth(*m_ui->m_pButtonLoad, 85);
    fitWidth(*m_ui->m_pButtonClear, 75);
    fitWidth(*m_ui->m_pToolButtonShowID, 75);
    fitWidth(*m_ui->m_pToolButtonExport, 80);
    fitWidth(*m_ui->m_comboBoxDisplayType, 90);

    QTreeView* tree = m_ui->m_pTreeWidgetMessage;
    wrapTitles(*tree->header());
    for (int column = 0; column < MessageRow::ColumnCount; ++column) {
        const auto [least, sample] = kColumnWidths[column];
        fitColumn(*tree->header(), column, least, {MessageRow::signalTitle(column), tr(sample)});
    }
    fitDescriptions();
}

void DBCWidget::fitDescriptions()
{
    QHeaderView& header = *m_ui->m_pTreeWidgetMessage->header();
    const int column = MessageRow::Description;
    const int width = header.sectionSize(column);
    fitColumn(header, column, width, m_descriptionTexts);
    header.resizeSection(column, std::max(width, std::min(header.sectionSize(column), kWidestDescription)));
}

void DBCWidget::onToolButtonLoadDBC()
{
    const QString path = filedialogs::openFile(this, tr("Open DBC File"), {}, tr("DBC File(*.dbc)"));
    if (!path.isEmpty())
        loadDatabase(path);
}

void DBCWidget::loadDatabase(const QString& path)
{
    unloadDatabase();
    m_ui->m_pProgressIndicator->startAnimation();
    m_waitCursor.emplace();
    m_loader.load(path);
}

void DBCWidget::unloadDatabase()
{
    endReplay();
    m_transport.reset();
    m_messages = {};
    m_model.clear();
}

void DBCWidget::onParseResult(const DbcDatabasePtr& database, const QString& strName)
{
    m_ui->m_pProgressIndicator->stopAnimation();
    m_waitCursor.reset();
    unloadDatabase();
    m_databasePath = database ? strName : QString();
    updateTitle();
    if (!database) {
        *m_pOpenFlag = false;
        showInformation(this, tr("Tips"), tr("Error parsing DBC file"));
        return;
    }

    m_messages = MessageTable(database);
    m_descriptionTexts = valueDescriptionTexts(*database);
    fitDescriptions();
    m_model.setJ1939(database->isJ1939());
    m_ui->m_comboBoxProtocoType->setCurrentIndex(database->isJ1939() ? J1939Protocol : CanProtocol);
    if (m_feed)
        *m_pOpenFlag = true;
    showInformation(this, tr("Tips"), tr("Load successful"));
}

void DBCWidget::onProcessData()
{
    // What arrives during a load waits for the new database.
    if (m_feed && !m_loader.isLoading())
        showLiveFrames();
    if (m_replay)
        showReplayedFrames();
}

void DBCWidget::showLiveFrames()
{
    const std::vector<Ovix_CANFD_Data> frames = m_feed->takeAll();
    if (m_bStop)
        return;

    std::vector<ReceivedMessage> messages;
    bool followsNewest = false;
    for (const Ovix_CANFD_Data& frame : frames) {
        if (TransportListener::isTransportFrame(frame)) {
            if (auto completed = m_transport.handle(frame, m_messages))
                messages.push_back(std::move(*completed));
        } else if (DbcMessagePtr message = m_messages.findShown(frame.idWord)) {
            messages.push_back(ReceivedMessage::fromFrame(std::move(message), frame));
            followsNewest = true;
        }
    }
    m_model.addMessages(std::move(messages));
    if (followsNewest && m_model.displayType() == MessageTreeModel::ScrollDisplay)
        m_ui->m_pTreeWidgetMessage->scrollToBottom();
}

void DBCWidget::showReplayedFrames()
{
    // Asked first, so that the last frames are shown before the end is reported.
    const LogReplay::State state = m_replay->state();
    std::vector<ReceivedMessage> messages;
    for (const Ovix_CANFD_Data& frame : m_replay->takeDueFrames()) {
        if (DbcMessagePtr message = m_messages.findShown(frame.idWord))
            messages.push_back(ReceivedMessage::fromFrame(std::move(message), frame));
    }
    m_model.addMessages(std::move(messages));

    if (state == LogReplay::State::Ended)
        onReadEnd();
    else if (state == LogReplay::State::Failed)
        endReplay();
}

void DBCWidget::onPushButtonRunStateClick()
{
    onProcessData(); // What came before the click is still treated the earlier way.
    m_bStop = !m_bStop;
    *m_pOpenFlag = !m_bStop;
    // The packets missed during a pause leave the open transfer without meaning.
    m_transport.reset();
    if (m_replay)
        m_replay->setPaused(m_bStop);
    m_ui->m_pPushButtonRunState->setIcon(
        QIcon(m_bStop ? ":/Tarvelon/Resources/Start.png" : ":/Tarvelon/Resources/Stop.png"));
}

void DBCWidget::onPushButtonLoadFile()
{
    if (m_replay) {
        m_bStop = false;
        m_ui->m_pPushButtonRunState->setIcon(QIcon(":/Tarvelon/Resources/DBC_run.png"));
        onReadEnd();
        return;
    }

    const QString path =
        filedialogs::openFile(this, tr("Open File"), {}, tr("BLF File(*.blf);;ASC File(*.asc);;CSV File(*.csv)"));
    if (path.isEmpty())
        return;
    m_replay.emplace(path, m_messages.shownIds(), m_bStop);
    updateReadButton();
}

void DBCWidget::onReadEnd()
{
    m_replay->stop();
    const std::uint64_t unreadable = m_replay->unreadableLines();
    endReplay();
    const auto tellEnd = [this] { showInformation(this, tr("Hit"), tr("End of reading.")); };
    if (unreadable == 0) {
        tellEnd();
        return;
    }
    // One box after the other, so that neither hides the other.
    QMessageBox* notice = showInformation(this, tr("Hit"), LogNotices::unreadableFrames(unreadable));
    connect(notice, &QDialog::finished, this, tellEnd);
}

void DBCWidget::endReplay()
{
    m_replay.reset();
    updateReadButton();
}

void DBCWidget::onToolButtonClear()
{
    m_model.clear();
}

void DBCWidget::ComboBoxDisplayTypeCurrentlndexChanged(int index)
{
    m_model.setDisplayType(static_cast<MessageTreeModel::DisplayType>(index));
}

void DBCWidget::onToolButtonShowID()
{
    auto* dialog = new DBCDataWidget(m_messages, this);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        m_messages.showAllExcept(dialog->getUncheckedIDs());
        if (m_replay)
            m_replay->setShownIds(m_messages.shownIds());
    });
    showModal(dialog);
}

void DBCWidget::onToolButtonExport()
{
    if (m_model.rows().empty()) {
        showInformation(this, tr("Tips"), tr("Data is empty"));
        return;
    }
    const QString path = filedialogs::saveFile(this, tr("Save CSV file"), {}, tr("CSV File(*.csv)"));
    if (path.isEmpty())
        return;
    // The export would take the file's place, and the recording would go on into a file that no name leads to. From
    // now on until the window has heard how the export went, no recording takes the file.
    Recorder::Refusal refusal = Recorder::Refusal::None;
    auto hold = Recorder::holdForSave(path, &refusal);
    if (!hold) {
        showInformation(this, tr("Tips"), refusalText(refusal));
        return;
    }

    // A full scroll display has more than a million cells, and the drive may be slow: the window does not wait for
    // the export, neither here nor when it goes.
    // One that has ended has only its thread's last step to take.
    std::erase_if(m_exports, [](const std::unique_ptr<ExportJob>& job) { return job->ended; });
    ExportJob* const job = m_exports.emplace_back(std::make_unique<ExportJob>()).get();
    job->view = this;
    job->thread = std::jthread([job, path, rows = m_model.rows(), hold = std::move(hold)]() mutable {
        const auto replace = [&hold](const std::function<bool()>& commit) { return hold->replace(commit); };
        const bool saved = static_cast<bool>(files::save(path, treeAsCsv(rows), replace));
        // Named at the program's end until its box is answered.
        const QString failed = saved ? QString() : CompletingFiles::instance().onSaveFailed(path);
        QMetaObject::invokeMethod(
            job,
            [job, saved, failed, hold = std::move(hold)] {
                job->ended = true;
                DBCWidget* const view = job->view;
                // The main window tells of a failure then.
                if (!view) {
                    RunningSaves::instance().ended(job, failed);
                    return;
                }
                if (saved) {
                    showInformation(view, tr("Tips"), tr("Save successful"));
                    return;
                }
                const QMessageBox* box = showInformation(view, tr("Tips"), tr("Unable to write to file!"));
                connect(box, &QDialog::finished, &CompletingFiles::instance(),
                        [failed] { CompletingFiles::instance().answered(failed); });
            },
            Qt::QueuedConnection);
    });
}

void DBCWidget::leaveExports()
{
    for (std::unique_ptr<ExportJob>& job : std::exchange(m_exports, {})) {
        if (job->ended)
            continue;
        job->view = nullptr;
        RunningSaves::instance().hold(std::move(job));
    }
}

void DBCWidget::onItemPressed(const QModelIndex& index)
{
    if (QGuiApplication::mouseButtons() != Qt::RightButton || !index.isValid() || index.parent().isValid())
        return;
    // A copy, because the row can leave the tree while the menu is open.
    showContextMenu(m_ui->m_pTreeWidgetMessage, tr("Send"),
                    [this, row = m_model.rows()[index.row()]] { onActionSend(row); });
}

void DBCWidget::onActionSend(const MessageRow& row)
{
    showModal(new DBCSendWidget(row, m_nChannel, this));
}
