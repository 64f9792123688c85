#include "grelmar/shell/database/dbcpanel.h"

#include "grelmar/shell/prompts.h"
#include "ui_dbcpanel.h"
#include "widgets/dbcreportbox.h"
#include "widgets/filedialogs.h"

DbcPanel::DbcPanel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DbcPanel>())
{
    ui->setupUi(this);
    connect(ui->pushButtonOpen, &QPushButton::clicked, this, &DbcPanel::RTLoadDBC);
    connect(ui->searchEdit, &QLineEdit::textChanged, ui->signalTree, &SignalTree::RT_SeekSignal);
    connect(&m_loader, &DbcLoader::finished, this, &DbcPanel::onParseResult);
}

DbcPanel::~DbcPanel()
{
    cancelLoad();
}

const SignalTree& DbcPanel::signalTree() const
{
    return *ui->signalTree;
}

QString DbcPanel::pathText() const
{
    return ui->dbcPathEdit->text();
}

void DbcPanel::setPathText(const QString& text)
{
    ui->dbcPathEdit->setText(text);
}

void DbcPanel::RTLoadDBC()
{
    const QString path = filedialogs::openFile(window(), tr("Open DBC File"), {}, tr("DBC File(*.dbc)"));
    if (path.isEmpty())
        return;
    loadDbcFile(path,
                [this, path] { Prompts::warn(window(), tr("Error parsing DBC file") + ':' + path, QMessageBox::Yes); });
}

void DbcPanel::loadDbcFile(const QString& path, std::function<void()> onFailure)
{
    cancelLoad();
    m_waitCursor.emplace();
    m_onFailure = std::move(onFailure);
    m_loader.load(path);
}

void DbcPanel::cancelLoad()
{
    m_loader.cancel();
    m_waitCursor.reset();
}

void DbcPanel::clear()
{
    cancelLoad();
    ui->signalTree->clear();
    ui->dbcPathEdit->clear();
}

void DbcPanel::onParseResult(const DbcDatabasePtr& database, const QString& path)
{
    m_waitCursor.reset();
    if (!database) {
        // The handler may start the next load, and so replace itself. It speaks after the library's own report.
        afterDbcReports(this, std::exchange(m_onFailure, {}));
        return;
    }
    m_database = database;
    m_dbcPath = path;
    setPathText(path);
    ui->signalTree->installSignalTree(*database);
    Q_EMIT GraphDBCSignal();
    Q_EMIT loaded();
}

void DbcPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
