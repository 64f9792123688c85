#include "tarvelon/signals/window/signalwindow.h"

#include "tarvelon/signals/window/signallistfile.h"
#include "ui_signalwindow.h"
#include "widgets/filedialogs.h"
#include "widgets/popups.h"

#include <QCloseEvent>

SignalWindow::SignalWindow(const Form& form, QWidget* parent)
    : FancyDialog(parent), m_ui(std::make_unique<Ui::SignalWindow>()), m_selection(form.limit, form.placeholder)
{
    m_ui->setupUi(getCenterWidget());
    setObjectName(form.objectName);
    setWindowTitle(form.title);
    setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    setSkinFile(":/Tarvelon/Resources/backgroud.png");
    resize(form.size);

    connect(m_ui->m_pPushButtonLoadDBC, &QPushButton::clicked, this, &SignalWindow::LoadDBCFile);
    connect(m_ui->m_pPushButtonSaveSignal, &QPushButton::clicked, this, &SignalWindow::SaveSignal);
    connect(m_ui->m_pPushButtonLoadSignal, &QPushButton::clicked, this, &SignalWindow::LoadSignal);
    connect(m_ui->m_pPushButtonStart, &QPushButton::clicked, this, &SignalWindow::startdrawLine);
    connect(m_ui->m_pPushButtonStop, &QPushButton::clicked, this, &SignalWindow::StopGraph);
    connect(m_ui->m_pSignalTree, &SignalTree::signalToggled, this, &SignalWindow::on_checkchangestate);
    connect(&m_loader, &DbcLoader::finished, this, [this](const DbcDatabasePtr& database, const QString& path) {
        onParseResult(database, path);
        if (database)
            showTip(tr("Load successful"));
    });
}

SignalWindow::~SignalWindow() = default;

void SignalWindow::recvDataFromCanFD(FrameSpan frames)
{
    if (m_running)
        showSamples(m_selection.startdrawLine1(frames));
}

// Escape takes the close button's path.
void SignalWindow::reject()
{
    close();
}

void SignalWindow::closeEvent(QCloseEvent* event)
{
    m_loader.cancel();
    setBusy(false);
    event->accept();
    Q_EMIT Close();
}

QWidget* SignalWindow::gaugeArea() const
{
    return m_ui->m_pGaugeArea;
}

QBoxLayout* SignalWindow::graphTabLayout() const
{
    return m_ui->m_pGraphTabLayout;
}

QBoxLayout* SignalWindow::buttonLayout() const
{
    return m_ui->m_pButtonLayout;
}

// Modal, but without an event loop of its own, in which a parse result could delete the row being clicked.
void SignalWindow::showTip(const QString& text)
{
    showInformation(this, tr("Tips"), text);
}

void SignalWindow::setBusy(bool busy)
{
    if (busy)
        m_waitCursor.emplace();
    else
        m_waitCursor.reset();
}

void SignalWindow::startdrawLine()
{
    setRunning(true);
}

void SignalWindow::StopGraph()
{
    setRunning(false);
}

void SignalWindow::setRunning(bool running)
{
    m_running = running;
    m_ui->m_pPushButtonStop->setEnabled(running);
    m_ui->m_pPushButtonStart->setEnabled(!running);
}

void SignalWindow::LoadDBCFile()
{
    const QString path = filedialogs::openFile(this, tr("Open DBC File"), {}, tr("DBC File(*.dbc)"));
    if (path.isEmpty())
        return;
    setBusy(true);
    m_loader.load(path);
}

void SignalWindow::SaveSignal()
{
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("TXT File(*.txt)"));
    if (!path.isEmpty() && !SignalListFile{m_dbcPath, m_selection.names()}.save(path))
        showTip(tr("Unable to write to file!"));
}

void SignalWindow::LoadSignal()
{
    const QString path = filedialogs::openFile(this, tr("Save to file"), {}, tr("TXT File(*.txt)"));
    if (path.isEmpty())
        return;
    const std::optional<SignalListFile> list = SignalListFile::load(path);
    if (!list) {
        showTip(tr("Error parsing DBC file"));
        return;
    }
    ParseTxtFile(list->dbcPath);
    if (!m_database)
        return;
    for (const QString& name : list->names)
        addListedSignal(name);
    m_ui->m_pSignalTree->checkAll(list->names);
    showTip(tr("Load successful"));
}

void SignalWindow::ParseTxtFile(const QString& path)
{
    m_loader.cancel();
    onParseResult(DbcDatabase::load(path), path);
}

void SignalWindow::onParseResult(const DbcDatabasePtr& database, const QString& path)
{
    cleardraw();
    m_ui->m_pSignalTree->clear();
    m_database = database;
    m_dbcPath = path;
    setBusy(false);

    if (database) {
        setWindowTitle(m_titlePrefix + ' ' + path);
        m_ui->m_pSignalTree->addMessages(*database);
    } else {
        const QString title = tr("Frame Parsing - Unloaded DBC File");
        m_titlePrefix = title.left(title.indexOf('-') + 1);
        setWindowTitle(title);
        showTip(tr("Error parsing DBC file"));
    }
}

void SignalWindow::on_checkchangestate(QTreeWidgetItem* row, bool checked)
{
    const QString name = SignalTree::signalName(row);
    if (!checked) {
        removeSignal(name);
    } else if (m_selection.isFull()) {
        m_ui->m_pSignalTree->uncheck(row);
        showTip(tr("add is max"));
    } else if (m_selection.slotOf(name)) {
        showTip(tr("repetition add"));
    } else {
        const DbcMessage& message = *m_database->findMessage(SignalTree::messageId(row));
        if (const DBC::Signal* signal = message.findSignal(name))
            addSignal(message, *signal);
    }
}

void SignalWindow::addSignal(const DbcMessage& message, const DBC::Signal& signal)
{
    setGraph(signal, m_selection.add(message, signal));
    Q_EMIT SendRecvID(int(message.id()));
}

// A list has names only: of several messages with that signal, the one with the lowest identifier is meant.
void SignalWindow::addListedSignal(const QString& name)
{
    if (m_selection.isFull() || m_selection.slotOf(name))
        return;
    for (const auto& [id, message] : m_database->messages()) {
        if (const DBC::Signal* signal = message.findSignal(name)) {
            addSignal(message, *signal);
            return;
        }
    }
}

void SignalWindow::removeSignal(const QString& name)
{
    if (const std::optional<int> slot = m_selection.slotOf(name)) {
        m_selection.free(*slot);
        removeGraph(*slot);
    }
}

void SignalWindow::cleardraw()
{
    for (const QString& name : m_selection.names())
        removeSignal(name);
    m_selection.clear();
}
