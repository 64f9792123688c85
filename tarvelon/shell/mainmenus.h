#pragma once

#include <QMap>
#include <QObject>

class FancyBar;
class FancyTabBar;
class QAction;
class QMenu;

/// Everything that the user can choose in the main window.
enum class Command {
    // The tab strip
    Device,
    BusStatus,
    WindowMenu,
    SettingMenu,
    ToolsMenu,
    AdvancedMenu,
    // The title bar's menu
    MainMenu,
    LanguageMenu,
    English,
    Chinese,
    DeviceInformation,
    About,
    Help,
    CheckUpdate,
    // Window
    Tiled,
    Independent,
    Merge,
    // Setting
    IdNames,
    IdFilter,
    DisplayBufferSize,
    // Tools
    Detect,
    Calculator,
    CanFdBootLoader,
    Programmer,
    Tembor,
    Hollin,
    // Advanced
    Grelda,
    Trigger,
    DbcPlayback,
    J1939Menu,
    J1939Transmit,
    J1939Analysis,
    SignalMenu,
    SignalGrelda,
    Graph,
    DashBoard,
    Percent,
    Thermo,
    Switching,
    DataShow,
    Obd,
};

/// What decides which commands are offered.
struct DeviceState {
    bool open = false;
    bool closing = false; // open until the adapter is closed; nothing that opens, closes or uses it is offered
    bool tcpServer = false;
    uint8_t edition = 0;
};

/// Builds the main window's tab buttons and menus, and keeps their texts and enabled states right.
/// What a command does is connected by the window.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(FancyBar& titleBar, FancyTabBar& tabBar, QWidget* window);

    QAction* action(Command command) const { return m_actions.value(command); }
    void setDeviceState(const DeviceState& state);
    void retranslate();

private:
    void buildTabBar();
    void buildMainMenu(FancyBar& titleBar);
    void buildEntries();
    QMenu* menuOf(Command command);
    void popUp(Command tab);

    FancyTabBar& m_tabBar;
    QWidget* m_window;
    QMap<Command, QAction*> m_actions;
    QMap<Command, QMenu*> m_menus;
    bool m_deviceOpen = false;
};
