#include "grelmar/shell/project/projectcommands.h"

#include "grelmar/shell/database/dbcpanel.h"
#include "grelmar/shell/dialogs/projectname.h"
#include "grelmar/shell/pages/page.h"
#include "grelmar/shell/pages/pagebook.h"
#include "grelmar/shell/project/projectlayout.h"
#include "grelmar/shell/prompts.h"
#include "widgets/filedialogs.h"

#include <QDir>

namespace {

/// A relative path is looked for beside the project first, so that the two files can move together.
QString locateDbc(const QString& dbcPath, const QString& projectPath)
{
    const QString beside = QFileInfo(projectPath).absoluteDir().absoluteFilePath(dbcPath);
    return QFileInfo::exists(beside) ? beside : dbcPath;
}

} // namespace

ProjectCommands::ProjectCommands(PageBook& pages, DbcPanel& dbc, TileBoard& board)
    : m_pages(pages), m_dbc(dbc), m_board(board)
{
    connect(&dbc, &DbcPanel::loaded, this, &ProjectCommands::onDbcLoaded);
}

QWidget* ProjectCommands::window() const
{
    return m_pages.window();
}

QString ProjectCommands::fileFilter()
{
    return tr("Project File") + "(*.proj)";
}

bool ProjectCommands::checkPagesStopped()
{
    const bool running = m_pages.isAnyPageRunning();
    if (running)
        Prompts::askToStopData(window());
    return !running;
}

bool ProjectCommands::Rt_SavePage()
{
    return save(m_projectPath);
}

void ProjectCommands::RT_Saveas()
{
    save({});
}

bool ProjectCommands::offerToSave()
{
    return m_pages.count() == 0 || !Prompts::wantsToSave(window()) || Rt_SavePage();
}

bool ProjectCommands::save(QString path)
{
    if (m_pages.count() == 0) {
        Prompts::warn(window(), tr("can't save Project"), QMessageBox::Yes);
        return false;
    }
    if (!checkPagesStopped())
        return false;
    if (path.isEmpty())
        path = filedialogs::saveFile(window(), tr("save project"), m_projectName, fileFilter());
    if (path.isEmpty())
        return false;

    const Project project{.dbcPath = m_dbc.pathText(),
                          .pageCount = m_pages.count(),
                          .language = m_language,
                          .pageSize = m_pages.currentPage()->canvas()->size(),
                          .elements = collectElements(m_pages)};
    m_pages.setNewPageSize(project.pageSize);
    if (!ProjectFile::writeProject(project, path)) {
        QMessageBox::critical(window(), tr("Save failed"), tr("An error occurred while saving the project."));
        return false;
    }
    QMessageBox::information(window(), tr("Saved successfully"), tr("the project has been successfully saved."));
    return true;
}

bool ProjectCommands::leaveProject()
{
    if (!checkPagesStopped() || !offerToSave())
        return false;
    if (m_pages.count() > 0)
        resetWorkspace();
    if (m_projectWaitsForDbc)
        m_dbc.cancelLoad();
    m_projectWaitsForDbc.reset();
    m_projectPath.clear();
    return true;
}

void ProjectCommands::resetWorkspace()
{
    m_pages.removePages();
    m_dbc.clear();
    m_projectName.clear();
    Q_EMIT projectNamed({});
    Q_EMIT workspaceReset();
}

void ProjectCommands::RT_NewBuild()
{
    if (!leaveProject())
        return;
    ProjectName dialog(window());
    connect(&dialog, &ProjectName::SendName, this, &ProjectCommands::RT_InitProjectName);
    dialog.exec();
}

void ProjectCommands::RT_InitProjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    m_projectName = name;
    m_pages.RT_NewPage();
    Q_EMIT projectNamed(name + ".proj");
}

void ProjectCommands::Rt_LoadPage()
{
    if (!leaveProject())
        return;
    const QString path = filedialogs::openFile(window(), tr("open project"), {}, fileFilter());
    if (path.isEmpty())
        return;

    const ProjectFile::ReadResult result = ProjectFile::readProject(path);
    if (const auto* project = std::get_if<Project>(&result))
        open(*project, path);
    else if (const auto* error = std::get_if<ProjectFile::Error>(&result))
        QMessageBox::critical(window(), "错误", error->text);
    else
        Prompts::warn(window(), tr("Version inconsistency"), QMessageBox::Yes);
}

void ProjectCommands::open(const Project& project, const QString& path)
{
    m_dbc.setPathText(project.dbcPath);
    if (project.dbcPath.isEmpty()) {
        restoreProject(project, path);
        return;
    }
    m_projectWaitsForDbc = WaitingProject{project, path};
    m_dbc.loadDbcFile(locateDbc(project.dbcPath, path),
                      [this, dbcPath = project.dbcPath] { onProjectDbcFailed(dbcPath); });
}

void ProjectCommands::onProjectDbcFailed(const QString& dbcPath)
{
    m_projectWaitsForDbc->hasOwnDbc = false;
    m_dbc.setPathText({});
    if (Prompts::wantsAnotherDbc(window(), dbcPath))
        m_dbc.RTLoadDBC();
}

void ProjectCommands::onDbcLoaded()
{
    const std::optional<WaitingProject> waiting = std::exchange(m_projectWaitsForDbc, std::nullopt);
    if (!waiting)
        return;
    if (waiting->hasOwnDbc)
        Q_EMIT projectNamed(QFileInfo(waiting->path).fileName());
    restoreProject(waiting->project, waiting->path);
}

void ProjectCommands::restoreProject(const Project& project, const QString& path)
{
    restorePages(project, m_pages, m_board);
    m_projectPath = path;
}
