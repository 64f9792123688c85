#include "tarvelon/dbcview/transmit/dbctransmitwidget.h"

#include "common/files.h"
#include "common/hextext.h"
#include "tarvelon/core/j1939.h"
#include "tarvelon/dbcview/dbctexts.h"
#include "tarvelon/dbcview/fitting.h"
#include "tarvelon/dbcview/signalencoding.h"
#include "tarvelon/dbcview/transmit/dataeditor.h"
#include "tarvelon/dbcview/transmit/sendtasks.h"
#include "ui_dbctransmitwidget.h"
#include "widgets/datadetailswdiget.h"
#include "widgets/filedialogs.h"
#include "widgets/popups.h"

namespace {

enum TreeColumn { TreeName, TreeId, TreeLength, TreeComment };
/// The items of the filter box.
enum FilterField { FilterByName, FilterById, FilterByComment };

constexpr uint32_t kLongestPayload = j1939::maxPayloadSize(true);
constexpr int kTreePaneWidth = 260;
constexpr int kNarrowestColumn = 30;
constexpr char kListFileFilter[] = "JSON File(*.json);;";

QString filterText(const DbcMessage& message, int field)
{
    return field == FilterByName ? message.name()
           : field == FilterById ? identifierText(message.id())
                                 : message.comment();
}

} // namespace

DBCTransmitWidget::DBCTransmitWidget(std::atomic<bool>& openFlag, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DBCTransmitWidget>()), m_pOpenFlag(&openFlag),
      m_dbcNetwork(std::make_shared<DbcDatabase>())
{
    m_ui->setupUi(this);
    *m_pOpenFlag = true;
    m_ui->tableWidget_2->horizontalHeader()->setStretchLastSection(true);
    m_ui->tableWidget_2->horizontalHeader()->setMinimumSectionSize(kNarrowestColumn);
    m_ui->tableWidget_2->installEventFilter(this);
    m_ui->splitter->setSizes({kTreePaneWidth, width() - kTreePaneWidth});
    fitToTexts();
    connectControls();
}

DBCTransmitWidget::~DBCTransmitWidget()
{
    // A cell editor that is still open commits its text when the table goes.
    m_ui->tableWidget->clearMessage();
    *m_pOpenFlag = false;
}

void DBCTransmitWidget::connectControls()
{
    using Self = DBCTransmitWidget;
    SendListTable* list = m_ui->tableWidget_2;

    connect(&m_loader, &DbcLoader::finished, this, &Self::onParseResult);
    // The signals' names are longer than the messages', and stand further in.
    connect(m_ui->treeWidget, &QTreeWidget::itemExpanded, this, [tree = m_ui->treeWidget] {
        const int least = tree->columnWidth(TreeName);
        tree->resizeColumnToContents(TreeName);
        tree->setColumnWidth(TreeName, std::max(least, tree->columnWidth(TreeName)));
    });
    connect(m_ui->m_pLoadDBC, &QPushButton::clicked, this, &Self::LoadDBCFile);
    connect(m_ui->m_pFilterInput, &QLineEdit::textChanged, this, &Self::onFilterChange);
    connect(m_ui->treeWidget, &QWidget::customContextMenuRequested, this, &Self::onTreecustomContextMenuRequested);
    connect(m_ui->m_Hide, &QPushButton::clicked, this, &Self::onPushButtonHide);
    connect(m_ui->m_Import, &QPushButton::clicked, this, &Self::onimportFile);
    connect(m_ui->m_Export, &QPushButton::clicked, this, &Self::onexportFile);
    connect(m_ui->m_ListSend, &QPushButton::clicked, this, &Self::onListTransmitData);
    connect(m_ui->m_ListStop, &QPushButton::clicked, this, &Self::onListStopData);

    connect(m_ui->m_Up, &QPushButton::clicked, list, &SendListTable::onPushButtonUP);
    connect(m_ui->m_Down, &QPushButton::clicked, list, &SendListTable::onPushButtonDown);
    connect(m_ui->m_Add, &QPushButton::clicked, list, &SendListTable::onPushButtonAdd);
    connect(m_ui->m_Delete, &QPushButton::clicked, list, &SendListTable::onPushButtonDelete);
    connect(m_ui->m_All, &QPushButton::clicked, list, &SendListTable::onPushButtonAllCheck);
    connect(m_ui->m_Invert, &QPushButton::clicked, list, &SendListTable::onPushBUttonInvert);
    connect(m_ui->m_Clear, &QPushButton::clicked, list, &SendListTable::onPUshButtonClear);

    connect(list, &QTableWidget::cellClicked, this, &Self::onClickedItem);
    connect(list, &QWidget::customContextMenuRequested, this, &Self::onTablecustomContextMenuRequested);
    connect(list, &SendListTable::byteEditorRequested, this, &Self::onDATAeditList);
    connect(list, &SendListTable::dataEdited, this, &Self::onDataEdited);
    connect(list, &SendListTable::shownRowRemoved, m_ui->tableWidget, &SignalTable::clearMessage);
    connect(m_ui->tableWidget, &SignalTable::valueEntered, this, &Self::onValueEntered);
}

bool DBCTransmitWidget::eventFilter(QObject* watched, QEvent* event)
{
    // What a cell widget passes on would otherwise count as a click at the wrong place.
    const bool isClick = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    return (isClick && watched == m_ui->tableWidget_2) || QWidget::eventFilter(watched, event);
}

void DBCTransmitWidget::closeEvent(QCloseEvent* event)
{
    m_loader.cancel();
    m_waitCursor.reset();
    Q_EMIT stopDBCSend();
    Q_EMIT Close();
    QWidget::closeEvent(event);
}

void DBCTransmitWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void DBCTransmitWidget::Translate()
{
    const QString title = windowTitle();
    m_ui->retranslateUi(this);
    setWindowTitle(title);
    m_ui->treeWidget->headerItem()->setText(TreeName, tr("Message Name"));
    fitToTexts();
}

void DBCTransmitWidget::fitToTexts()
{
    for (QPushButton* button : {m_ui->m_Hide, m_ui->m_Add, m_ui->m_Delete})
        fitWidth(*button, 20);
    for (QPushButton* button :
         {m_ui->m_Clear, m_ui->m_Import, m_ui->m_Export, m_ui->m_All, m_ui->m_Invert, m_ui->m_Up, m_ui->m_Down})
        fitWidth(*button, 45);
    for (QPushButton* button : {m_ui->m_ListSend, m_ui->m_ListStop})
        fitWidth(*button, 60);
    fitWidth(*m_ui->m_pFilterCondition, 0);

    fitColumn(*m_ui->treeWidget->header(), TreeName, 120);
    fitColumn(*m_ui->treeWidget->header(), TreeId, 0, {identifierText(0)});
    fitColumn(*m_ui->treeWidget->header(), TreeLength, 0);

    QHeaderView& list = *m_ui->tableWidget_2->horizontalHeader();
    wrapTitles(list);
    for (const int column : {SendListTable::Check, SendListTable::Length})
        fitColumn(list, column, kNarrowestColumn);
    for (const int column : {SendListTable::SendTimes, SendListTable::Interval})
        fitColumn(list, column, 65);
    fitColumn(list, SendListTable::Name, 110);
    fitColumn(list, SendListTable::Id, 65, {"00000000"});

    QHeaderView& signalHeader = *m_ui->tableWidget->horizontalHeader();
    fitColumn(signalHeader, SignalTable::Name, 140);
    for (const int column : {SignalTable::RawValue, SignalTable::ActualValue})
        fitColumn(signalHeader, column, 100);
    for (int column = SignalTable::Unit; column <= SignalTable::BitLength; ++column)
        fitColumn(signalHeader, column, 50);
}

void DBCTransmitWidget::showHit(const QString& text)
{
    showInformation(this, tr("Hit"), text);
}

void DBCTransmitWidget::LoadDBCFile()
{
    const QString path = filedialogs::openFile(this, tr("Open DBC File"), {}, tr("DBC File(*.dbc)"));
    if (!path.isEmpty())
        loadDatabase(path);
}

void DBCTransmitWidget::loadDatabase(const QString& path)
{
    m_ui->m_pFIleName->setText(path);
    m_waitCursor.emplace();
    m_loader.load(path);
}

void DBCTransmitWidget::onParseResult(const DbcDatabasePtr& database, const QString& strName)
{
    m_waitCursor.reset();
    m_ui->tableWidget->clearMessage();
    m_dbcNetwork = database ? database : std::make_shared<DbcDatabase>();
    onFindData({}, BitLengths::Hidden);
    if (!database) {
        setWindowTitle(tr("Frame Parsing - Unloaded DBC File"));
        m_titleHead = windowTitle().left(windowTitle().indexOf('-') + 1);
        showInformation(this, tr("Tips"), tr("Error parsing DBC file"));
        return;
    }
    setWindowTitle(m_titleHead + ' ' + strName);
    m_ui->tableWidget_2->adoptKinds(*database);
    m_ui->comboBox->setCurrentIndex(database->isJ1939() ? J1939Database : CanDatabase);
    showInformation(this, tr("Tips"), tr("Load successful"));
}

void DBCTransmitWidget::onFilterChange(const QString& text)
{
    onFindData(text, BitLengths::Shown);
}

void DBCTransmitWidget::onFindData(const QString& filter, BitLengths bitLengths)
{
    QList<QTreeWidgetItem*> items;
    for (const auto& [id, message] : m_dbcNetwork->messages()) {
        if (!filterText(message, m_ui->m_pFilterCondition->currentIndex()).contains(filter, Qt::CaseInsensitive))
            continue;
        auto* item = new QTreeWidgetItem(
            {message.name(), identifierText(message.id()), QString::number(message.size()), message.comment()});
        for (const DBC::Signal* signal : message.signalList()) {
            const QString bits = bitLengths == BitLengths::Shown ? QString::number(signal->bitSize) : QString();
            new QTreeWidgetItem(
                item, {QString::fromStdString(signal->name), QString(), bits, QString::fromStdString(signal->comment)});
        }
        items << item;
    }
    m_ui->treeWidget->clear();
    m_ui->treeWidget->addTopLevelItems(items);
}

void DBCTransmitWidget::onPushButtonHide()
{
    const bool hide = !m_ui->widget_3->isHidden();
    m_ui->widget_3->setHidden(hide);
    m_ui->m_Hide->setText(hide ? ">>" : "<<");
}

void DBCTransmitWidget::onTreecustomContextMenuRequested()
{
    const QTreeWidgetItem* item = m_ui->treeWidget->currentItem();
    if (item && item->parent())
        item = item->parent();
    showContextMenu(m_ui->treeWidget, tr("Add"),
                    [this, name = item ? item->text(TreeName) : QString()] { onActionRightClickSend(name); });
}

void DBCTransmitWidget::onActionRightClickSend(const QString& messageName)
{
    for (const auto& [id, message] : m_dbcNetwork->messages()) {
        if (message.name() != messageName)
            continue;
        if (message.size() > kLongestPayload) {
            showHit(tr("Data len error"));
            return;
        }
        m_ui->tableWidget_2->onAddMsgTable(message);
        onAddSignalTable(m_ui->tableWidget_2->rowCount() - 1, message);
        m_ui->m_ListSend->setEnabled(true);
    }
}

void DBCTransmitWidget::onTablecustomContextMenuRequested()
{
    SendListTable* list = m_ui->tableWidget_2;
    showContextMenu(list, tr("Delete"), [list] { list->onPushButtonDelete(); });
}

void DBCTransmitWidget::onClickedItem(int row)
{
    const SendListRow content = m_ui->tableWidget_2->rowAtIndex(row);
    // Among messages of one name the identifier decides, and then the row's kind; else the last of that name.
    const auto number = text::parseHex(content.id);
    const DbcMessage* match = number ? m_dbcNetwork->findNumber(*number, content.extended) : nullptr;
    if (!match || match->name() != content.name) {
        match = nullptr;
        for (const auto& [id, message] : m_dbcNetwork->messages()) {
            if (message.name() == content.name)
                match = &message;
        }
    }

    if (match && match->size() <= kLongestPayload)
        onAddSignalTable(row, *match);
    else
        m_ui->tableWidget->clearMessage();
}

void DBCTransmitWidget::onAddSignalTable(int row, const DbcMessage& message)
{
    m_ui->tableWidget->showMessage(message);
    m_ui->tableWidget_2->setShownRow(row);
    m_ui->tableWidget->showPayload(shownPayload());
}

QByteArray DBCTransmitWidget::shownPayload() const
{
    const SendListTable* list = m_ui->tableWidget_2;
    return list->dataEditor(list->shownRow())->payload(static_cast<int>(m_ui->tableWidget->message()->size()));
}

void DBCTransmitWidget::onsetTableData(const QByteArray& payload)
{
    const SendListTable* list = m_ui->tableWidget_2;
    list->dataEditor(list->shownRow())->setText(payloadText(payload));
}

void DBCTransmitWidget::onDataEdited(int row)
{
    if (m_ui->tableWidget->message() && row == m_ui->tableWidget_2->shownRow())
        m_ui->tableWidget->showPayload(shownPayload());
}

void DBCTransmitWidget::onValueEntered(const DBC::Signal& signal, std::optional<uint64_t> bits)
{
    QByteArray payload = shownPayload();
    const bool encoded = bits && encodeSignal(signal, *bits, payload);
    m_ui->tableWidget->showPayload(payload);
    if (encoded)
        onsetTableData(payload);
    else
        showHit(tr("The entered value is out of range"));
}

void DBCTransmitWidget::onDATAeditList(int row)
{
    const SendListRow content = m_ui->tableWidget_2->rowAtIndex(row);
    const uint length = content.length.toUInt();
    if (length > kLongestPayload) {
        showHit(tr("Data len error"));
        return;
    }

    auto* dialog = new DataDetailsWdiget(static_cast<int>(length), content.id, text::parseHexBytes(content.data),
                                         DataDetailsWdiget::EditMode, this);
    DataEditor* editor = m_ui->tableWidget_2->dataEditor(row);
    connect(dialog, &QDialog::accepted, editor, [dialog, editor] { editor->enterBytes(dialog->getData()); });
    showModal(dialog);
}

void DBCTransmitWidget::onListTransmitData()
{
    const auto tasks = tasksOf(m_ui->tableWidget_2->rows(), static_cast<DbcProtocol>(m_ui->comboBox->currentIndex()));
    if (const auto* fault = std::get_if<SendListFault>(&tasks)) {
        showHit(*fault == SendListFault::Length ? tr("Data len error") : tr("The entered value is out of range"));
        return;
    }
    m_ui->m_ListSend->setEnabled(false);
    Q_EMIT DBCSend(std::get<std::vector<TaskData>>(tasks), m_ui->m_SendModel->currentIndex());
}

void DBCTransmitWidget::onListStopData()
{
    m_ui->m_ListSend->setEnabled(true);
    Q_EMIT stopDBCSend();
}

void DBCTransmitWidget::slg_stop(int)
{
    onListStopData();
}

void DBCTransmitWidget::onexportFile()
{
    const QString path = filedialogs::saveFile(this, tr("Open File"), {}, kListFileFilter);
    if (path.isEmpty())
        return;
    const SendListFile file{m_ui->m_pFIleName->text(), m_ui->m_SendModel->currentIndex(), m_ui->tableWidget_2->rows()};
    if (files::save(path, file.toJson()))
        showHit(tr("Save successful"));
}

void DBCTransmitWidget::onimportFile()
{
    const QString path = filedialogs::openFile(this, tr("Open File"), {}, kListFileFilter);
    if (path.isEmpty())
        return;
    const auto file = SendListFile::fromJson(files::load(path).value_or(QByteArray()));
    if (!file)
        return;
    m_ui->m_SendModel->setCurrentIndex(file->sendMode);
    m_ui->tableWidget_2->setRows(file->rows);
    loadDatabase(file->databasePath);
}
