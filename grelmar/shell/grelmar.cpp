#include "grelmar/shell/grelmar.h"

#include "common/configfile.h"
#include "grelmar/link/clientwidget.h"
#include "grelmar/link/portfile.h"
#include "grelmar/shell/dialogs/aboutdialog.h"
#include "grelmar/shell/dialogs/intoport.h"
#include "grelmar/shell/prompts.h"
#include "grelmar/shell/statusline.h"
#include "grelmar/shell/tiles/valuekind.h"
#include "platform/fanwick/highlights.h"
#include "platform/fanwick/windowborder.h"
#include "platform/os/language.h"
#include "ui_grelmar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace {

constexpr int kDockWidth = 360;
constexpr int kChinese = static_cast<int>(os::Language::Chinese);
constexpr int kEnglish = static_cast<int>(os::Language::English);

} // namespace

Grelmar::Grelmar(QWidget* parent)
    : QMainWindow(parent), ui(buildForm(this)), m_statusLine(new StatusLine),
      m_board(*ui->tabWidget, *ui->dbcPanel, *ui->attributeTree), m_project(*ui->tabWidget, *ui->dbcPanel, m_board),
      m_client(std::make_unique<ClientWidget>()), m_dispatcher(m_client->frameRing(), *ui->tabWidget, *ui->dbcPanel)
{
    connectMenus();
    connectToolBar();
    initLinkStatus();
    fanwick::clearStaleHighlights(*this);
    connect(m_client.get(), &ClientWidget::framesReady, &m_dispatcher, &FrameDispatcher::wake);
    connect(this, &Grelmar::GraphTranslate, &m_board, &TileBoard::retranslate);
    connect(&m_project, &ProjectCommands::workspaceReset, ui->attributeTree, &PropertyPanel::clearProperties);
    connect(ui->tabWidget, &PageBook::pageCountChanged, this, [this](int count) { enableProjectActions(count > 0); });

    enableProjectActions(false);
    onLanguageSelect(ConfigFile().language());
}

Grelmar::~Grelmar()
{
    m_client->hangUp();
}

void Grelmar::showAtStart()
{
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QMargins frame = fanwick::frameAllowance();
        resize(area.size().shrunkBy(frame));
        // The position of a window that has not been shown yet is that of its frame.
        move(fanwick::centredWithin(size().grownBy(frame), area.center(), area).topLeft());
    }
    showMaximized();
}

std::unique_ptr<Ui::GrelmarClass> Grelmar::buildForm(QMainWindow* window)
{
    auto form = std::make_unique<Ui::GrelmarClass>();
    form->setupUi(window);
    const QList<QDockWidget*> docks{form->dbcDock, form->attributeDock};
    window->resizeDocks(docks, {kDockWidth, kDockWidth}, Qt::Horizontal);
    window->resizeDocks(docks, {window->height() / 2, window->height() / 2}, Qt::Vertical);
    return form;
}

void Grelmar::connectMenus()
{
    connect(ui->actionNewBuild, &QAction::triggered, &m_project, &ProjectCommands::RT_NewBuild);
    connect(ui->actionSaveProject, &QAction::triggered, &m_project, &ProjectCommands::Rt_SavePage);
    connect(ui->actionSaveAs, &QAction::triggered, &m_project, &ProjectCommands::RT_Saveas);
    connect(ui->actionOpenProject, &QAction::triggered, &m_project, &ProjectCommands::Rt_LoadPage);
    connect(ui->actionViewSize, &QAction::triggered, ui->tabWidget, &PageBook::Rt_SetWindowsSize);
    connect(ui->actionSetPort, &QAction::triggered, this, &Grelmar::Rt_SetPort);
    connect(ui->actionAbout, &QAction::triggered, this, &Grelmar::Rt_About);
    connect(ui->actionEnglish, &QAction::triggered, this, [this] { onLanguageSelect(kEnglish); });
    connect(ui->actionChinese, &QAction::triggered, this, [this] { onLanguageSelect(kChinese); });
}

void Grelmar::connectToolBar()
{
    const std::pair<QAction*, const char*> valueActions[] = {
        {ui->actionDashBoard, "DashBoard"}, {ui->actionPercent, "Percent"},   {ui->actionThermo, "Thermo"},
        {ui->actionSwitching, "Switching"}, {ui->actionDataShow, "DataShow"}, {ui->actionPiechart, "Pie"},
    };
    for (const auto& [action, type] : valueActions)
        connect(action, &QAction::triggered, this, [this, kind = ValueKind::find(type)] { m_board.shows(*kind); });
    connect(ui->actionGraphS, &QAction::triggered, &m_board, &TileBoard::Text_shows);
    connect(ui->actionDelete, &QAction::triggered, &m_board, &TileBoard::RT_Delete);
}

void Grelmar::initLinkStatus()
{
    ui->statusBar->addWidget(m_statusLine, 1);
    m_statusLine->RT_ChangePort(readPortFile());
    connect(m_client.get(), &ClientWidget::TcpConnect, m_statusLine, &StatusLine::RT_TcpConnect);
    connect(&m_project, &ProjectCommands::projectNamed, m_statusLine, &StatusLine::setProjectFileName);
    connect(ui->dbcPanel, &DbcPanel::GraphDBCSignal, this,
            [this] { m_statusLine->setDbcPath(ui->dbcPanel->dbcPath()); });
}

void Grelmar::enableProjectActions(bool on)
{
    ui->actionSaveProject->setEnabled(on);
    ui->actionSaveAs->setEnabled(on);
    for (QAction* action : ui->toolBar->actions())
        action->setEnabled(on);
}

void Grelmar::onLanguageSelect(int selectedLanguage)
{
    m_project.setLanguage(selectedLanguage);
    os::setLanguage(selectedLanguage == kChinese ? os::Language::Chinese : os::Language::English);
}

void Grelmar::Rt_SetPort()
{
    intoPort dialog(this);
    connect(&dialog, &intoPort::ChangePort, m_client.get(), &ClientWidget::setPort);
    connect(&dialog, &intoPort::ChangePort, m_statusLine, &StatusLine::RT_ChangePort);
    dialog.exec();
}

void Grelmar::Rt_About()
{
    AboutDialog(this).exec();
}

void Grelmar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        Q_EMIT GraphTranslate();
    }
    QMainWindow::changeEvent(event);
}

void Grelmar::closeEvent(QCloseEvent* event)
{
    if (ui->tabWidget->isAnyPageRunning()) {
        Prompts::askToStopData(this, QMessageBox::Yes);
        event->ignore();
        return;
    }
    event->setAccepted(m_project.offerToSave());
}

void Grelmar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_S && event->modifiers().testFlag(Qt::ControlModifier))
        m_project.Rt_SavePage();
    else if (event->key() == Qt::Key_Delete)
        m_board.RT_Delete();
    else
        QMainWindow::keyPressEvent(event);
}
