#pragma once

#include "common/dbcloader.h"
#include "widgets/waitcursor.h"

#include <QWidget>

#include <functional>

class SignalTree;
namespace Ui {
class DbcPanel;
}

/// The contents of the "DBC File" dock. It loads the program's one database and lists its signals.
class DbcPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DbcPanel(QWidget* parent = nullptr);
    ~DbcPanel() override;

    /// Empty, not null, while no file is loaded.
    const DbcDatabasePtr& database() const { return m_database; }
    /// The file that the database came from.
    const QString& dbcPath() const { return m_dbcPath; }
    const SignalTree& signalTree() const;

    /// What the path field holds, and a project stores. The user may edit it, for instance into a relative path.
    QString pathText() const;
    void setPathText(const QString& text);

    /// Asks for a file and loads it.
    void RTLoadDBC();
    /// Parses in the background. The present database stays until then, and for good when the file is of no use.
    void loadDbcFile(const QString& path, std::function<void()> onFailure);
    void cancelLoad();
    /// Empties the tree and the path field. The database stays until the next load.
    void clear();

Q_SIGNALS:
    /// The database has been replaced.
    void GraphDBCSignal();
    /// Follows GraphDBCSignal(), once every tile has taken up the new database.
    void loaded();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onParseResult(const DbcDatabasePtr& database, const QString& path);

    std::unique_ptr<Ui::DbcPanel> ui;
    DbcLoader m_loader;
    std::optional<WaitCursor> m_waitCursor;
    std::function<void()> m_onFailure;
    DbcDatabasePtr m_database = std::make_shared<const DbcDatabase>();
    QString m_dbcPath;
};
