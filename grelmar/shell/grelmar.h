#pragma once

#include "grelmar/shell/project/projectcommands.h"
#include "grelmar/shell/tiles/framedispatcher.h"
#include "grelmar/shell/tiles/tileboard.h"

#include <QMainWindow>

#include <memory>

class ClientWidget;
class StatusLine;
namespace Ui {
class GrelmarClass;
}

/// Grelda's main window. It owns the parts of the program and connects them to each other and to the commands.
class Grelmar : public QMainWindow
{
    Q_OBJECT

public:
    explicit Grelmar(QWidget* parent = nullptr);
    ~Grelmar() override;

    /// Shows the window maximised. Restored, it fills the screen's free area, frame included.
    void showAtStart();

Q_SIGNALS:
    /// The language has changed.
    void GraphTranslate();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static std::unique_ptr<Ui::GrelmarClass> buildForm(QMainWindow* window);
    void connectMenus();
    void connectToolBar();
    void initLinkStatus();

    void enableProjectActions(bool on);
    /// 0 is Chinese, any other number English. The choice is not stored.
    void onLanguageSelect(int selectedLanguage);
    void Rt_SetPort();
    void Rt_About();

    std::unique_ptr<Ui::GrelmarClass> ui;
    StatusLine* m_statusLine;
    TileBoard m_board;
    ProjectCommands m_project;
    std::unique_ptr<ClientWidget> m_client;
    FrameDispatcher m_dispatcher;
};
