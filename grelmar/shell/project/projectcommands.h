#pragma once

#include "grelmar/shell/project/projectfile.h"

#include <QObject>

#include <optional>

class DbcPanel;
class PageBook;
class TileBoard;

/// The commands of the "Project" menu.
class ProjectCommands : public QObject
{
    Q_OBJECT

public:
    ProjectCommands(PageBook& pages, DbcPanel& dbc, TileBoard& board);

    void RT_NewBuild();
    void Rt_LoadPage();
    /// Writes the opened project's file; any other project asks for a file each time. True when it was saved.
    bool Rt_SavePage();
    /// The project keeps its own file.
    void RT_Saveas();

    /// Asks whether to save, if there is a page. False when the user wanted to and it did not happen.
    bool offerToSave();
    /// The language number that saved files carry.
    void setLanguage(int language) { m_language = language; }

Q_SIGNALS:
    /// Empty when the project has no name to show.
    void projectNamed(const QString& fileName);
    void workspaceReset();

private:
    /// A project that has been read and whose tiles are restored once a database has been loaded.
    struct WaitingProject {
        Project project;
        QString path;
        /// False once the file that it names has turned out to be of no use.
        bool hasOwnDbc = true;
    };

    QWidget* window() const;
    static QString fileFilter();
    bool checkPagesStopped();
    /// Asks for a file when `path` is empty.
    bool save(QString path);
    /// Makes room for another project; false when the present one stays.
    bool leaveProject();
    void resetWorkspace();
    void RT_InitProjectName(const QString& name);

    void open(const Project& project, const QString& path);
    void onProjectDbcFailed(const QString& dbcPath);
    void onDbcLoaded();
    void restoreProject(const Project& project, const QString& path);

    PageBook& m_pages;
    DbcPanel& m_dbc;
    TileBoard& m_board;
    int m_language = 0;
    QString m_projectName;
    QString m_projectPath;
    std::optional<WaitingProject> m_projectWaitsForDbc;
};
