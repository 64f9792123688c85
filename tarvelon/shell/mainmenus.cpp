#include "tarvelon/shell/mainmenus.h"

#include "platform/fanwick/fancybar.h"
#include "platform/fanwick/fancytabbar.h"

#include <QActionGroup>
#include <QMenu>

namespace {

using enum Command;

enum Availability { Always, WithoutDevice, WithAdvancedDevice, UnlessTcpServer };

struct Tab {
    Command command;
    const char* text;
    const char* toolTip;
    const char* icon;
};

constexpr Tab kOpenTab{Device, QT_TRANSLATE_NOOP("MainMenus", "Open device"), "Open device", "Open.png"};
constexpr Tab kCloseTab{Device, QT_TRANSLATE_NOOP("MainMenus", "Close device"), "Close device", "Close.png"};
constexpr Tab kTabs[] = {
    kOpenTab,
    {BusStatus, QT_TRANSLATE_NOOP("MainMenus", "Bus status"),
     QT_TRANSLATE_NOOP("MainMenus", "Operating status of each channel"), "BusStatus.png"},
    {WindowMenu, QT_TRANSLATE_NOOP("MainMenus", "Window"), "Window", "Windows.png"},
    {SettingMenu, QT_TRANSLATE_NOOP("MainMenus", "Setting"), QT_TRANSLATE_NOOP("MainMenus", "Display setup"),
     "Setting_1.png"},
    {ToolsMenu, QT_TRANSLATE_NOOP("MainMenus", "Tools"), "Tools", "Tool.png"},
    {AdvancedMenu, QT_TRANSLATE_NOOP("MainMenus", "Advanced"), QT_TRANSLATE_NOOP("MainMenus", "Advanced Features"),
     "Advanced_1.png"},
};

struct Entry {
    Command menu;
    Command command;
    const char* text;
    const char* icon = nullptr;
    Availability availability = Always;
};

// The language entries are never translated, so that everyone finds them.
constexpr Entry kEntries[] = {
    {MainMenu, LanguageMenu, "Language", "language.png"},
    {LanguageMenu, English, "English"},
    {LanguageMenu, Chinese, "简体中文"},
    {MainMenu, DeviceInformation, QT_TRANSLATE_NOOP("MainMenus", "Device information"), "DeviceInfo .png",
     UnlessTcpServer},
    {MainMenu, About, QT_TRANSLATE_NOOP("MainMenus", "About"), "mainMenu/about.png"},
    {MainMenu, Help, QT_TRANSLATE_NOOP("MainMenus", "Help"), "mainMenu/help.png"},
    {MainMenu, CheckUpdate, QT_TRANSLATE_NOOP("MainMenus", "Check Update"), "mainMenu/update.png"},

    {WindowMenu, Tiled, QT_TRANSLATE_NOOP("MainMenus", "Tiled")},
    {WindowMenu, Independent, QT_TRANSLATE_NOOP("MainMenus", "independent")},
    {WindowMenu, Merge, QT_TRANSLATE_NOOP("MainMenus", "Merge")},

    {SettingMenu, IdNames, QT_TRANSLATE_NOOP("MainMenus", "ID Name setting"), "id name.png"},
    {SettingMenu, IdFilter, QT_TRANSLATE_NOOP("MainMenus", "ID Filter setting"), "id filter.png"},
    {SettingMenu, DisplayBufferSize, QT_TRANSLATE_NOOP("MainMenus", "Display buff size"), "Buff.png"},

    {ToolsMenu, Detect, QT_TRANSLATE_NOOP("MainMenus", "BTR Detect"), "detect.png", WithoutDevice},
    {ToolsMenu, Calculator, QT_TRANSLATE_NOOP("MainMenus", "BTR Calculator"), "Calculator.png"},
    {ToolsMenu, CanFdBootLoader, "CANFD BootLoader", "CANFDBootloader.ico", WithoutDevice},
    {ToolsMenu, Programmer, QT_TRANSLATE_NOOP("MainMenus", "Programmer"), "bootloader.ico", WithoutDevice},
    {ToolsMenu, Tembor, QT_TRANSLATE_NOOP("MainMenus", "Tembor"), "Tembor.ico", WithoutDevice},
    {ToolsMenu, Hollin, QT_TRANSLATE_NOOP("MainMenus", "Hollin"), "Hollin.ico"},

    {AdvancedMenu, Grelda, QT_TRANSLATE_NOOP("MainMenus", "Grelda"), "Grelda.png", WithAdvancedDevice},
    {AdvancedMenu, Trigger, QT_TRANSLATE_NOOP("MainMenus", "TriggerSetting"), "trigger.png", WithAdvancedDevice},
    {AdvancedMenu, DbcPlayback, QT_TRANSLATE_NOOP("MainMenus", "DBC PlayBack"), "back play.png", WithAdvancedDevice},
    {AdvancedMenu, J1939Menu, QT_TRANSLATE_NOOP("MainMenus", "J1939 Agreement"), "J1939Agreement.png",
     WithAdvancedDevice},
    {J1939Menu, J1939Transmit, QT_TRANSLATE_NOOP("MainMenus", "J1939 Transmit"), "J1939Send.png", WithAdvancedDevice},
    {J1939Menu, J1939Analysis, QT_TRANSLATE_NOOP("MainMenus", "J1939 Analysis"), "J1939Window.png", WithAdvancedDevice},
    {AdvancedMenu, SignalMenu, QT_TRANSLATE_NOOP("MainMenus", "Signal windows"), "Curve.png", WithAdvancedDevice},
    {SignalMenu, SignalGrelda, "Grelda", "curve_1.png", WithAdvancedDevice},
    {SignalMenu, Graph, QT_TRANSLATE_NOOP("MainMenus", "Graph"), "curve_1.png", WithAdvancedDevice},
    {SignalMenu, DashBoard, QT_TRANSLATE_NOOP("MainMenus", "DashBoard"), "meter.png", WithAdvancedDevice},
    {SignalMenu, Percent, QT_TRANSLATE_NOOP("MainMenus", "Percent"), "percentage.png", WithAdvancedDevice},
    {SignalMenu, Thermo, QT_TRANSLATE_NOOP("MainMenus", "Thermo"), "thermometer.png", WithAdvancedDevice},
    {SignalMenu, Switching, QT_TRANSLATE_NOOP("MainMenus", "Switching"), "switch.png", WithAdvancedDevice},
    {SignalMenu, DataShow, QT_TRANSLATE_NOOP("MainMenus", "DataShow"), "Value.png", WithAdvancedDevice},
    {AdvancedMenu, Obd, "OBD-II", "trigger.png", WithAdvancedDevice},
};

constexpr int kTabWidth = 75;
constexpr QSize kTabIconSize(51, 40);
constexpr int kMenuGap = 2;

QString resource(const char* name)
{
    return QString(":/Tarvelon/Resources/") + name;
}

bool isAvailable(Availability availability, const DeviceState& device)
{
    if (device.closing)
        return availability == Always;
    switch (availability) {
    case WithoutDevice:
        return !device.open;
    case WithAdvancedDevice:
        // A TCP server cannot ask its clients for their edition.
        return device.open && (device.edition != 0 || device.tcpServer);
    case UnlessTcpServer:
        return !device.tcpServer;
    case Always:
        break;
    }
    return true;
}

void makeExclusive(QAction* first, QAction* second)
{
    auto* group = new QActionGroup(first->parent());
    for (QAction* action : {first, second})
        group->addAction(action)->setCheckable(true);
}

} // namespace

MainMenus::MainMenus(FancyBar& titleBar, FancyTabBar& tabBar, QWidget* window)
    : QObject(window), m_tabBar(tabBar), m_window(window)
{
    buildTabBar();
    buildMainMenu(titleBar);
    buildEntries();
    setDeviceState({});
}

void MainMenus::setDeviceState(const DeviceState& state)
{
    m_deviceOpen = state.open;
    action(Device)->setIcon(QIcon(resource((state.open ? kCloseTab : kOpenTab).icon)));
    action(Device)->setEnabled(!state.closing);
    action(BusStatus)->setEnabled(state.open && !state.closing);
    for (const Entry& entry : kEntries)
        action(entry.command)->setEnabled(isAvailable(entry.availability, state));
    retranslate();
}

void MainMenus::retranslate()
{
    for (const Tab& row : kTabs) {
        const Tab& tab = row.command == Device && m_deviceOpen ? kCloseTab : row;
        action(tab.command)->setToolTip(tr(tab.toolTip));
        m_tabBar.setActionText(action(tab.command), tr(tab.text));
    }
    action(MainMenu)->setText(tr("Help"));
    for (const Entry& entry : kEntries)
        action(entry.command)->setText(tr(entry.text));
    // The one text whose English form is not its source text.
    if (action(English)->isChecked())
        action(IdNames)->setText("ID setting");
}

void MainMenus::buildTabBar()
{
    QPalette palette = m_tabBar.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 20));
    m_tabBar.setPalette(palette);
    m_tabBar.setAutoFillBackground(true);
    m_tabBar.setDirection(0);

    for (const Tab& tab : kTabs) {
        QAction* button = m_actions[tab.command] = new QAction(QIcon(resource(tab.icon)), {}, &m_tabBar);
        m_tabBar.addAction(button, 0);
        m_tabBar.setActionStyle(button, Qt::ToolButtonTextUnderIcon);
        m_tabBar.setActionWidth(button, kTabWidth);
    }
    m_tabBar.setTabIconSize(kTabIconSize);
    m_tabBar.setAppIcon(resource("Tarvel.png"));

    for (const Command tab : {WindowMenu, SettingMenu, ToolsMenu, AdvancedMenu}) {
        m_menus[tab] = new QMenu(m_window);
        connect(action(tab), &QAction::triggered, this, [this, tab] { popUp(tab); });
    }
}

void MainMenus::buildMainMenu(FancyBar& titleBar)
{
    m_actions[MainMenu] = new QAction(QIcon(resource("mainMenu.png")), {}, this);
    menuOf(MainMenu);
    titleBar.addAdditionalControl(action(MainMenu), 0);
}

void MainMenus::buildEntries()
{
    for (const Entry& entry : kEntries) {
        m_actions[entry.command] = new QAction(entry.icon ? QIcon(resource(entry.icon)) : QIcon(), {}, this);
        menuOf(entry.menu)->addAction(action(entry.command));
    }
    makeExclusive(action(English), action(Chinese));
    makeExclusive(action(Tiled), action(Independent));
    menuOf(WindowMenu)->insertSeparator(action(Merge));
}

// An entry gets its submenu with the first entry that goes into it.
QMenu* MainMenus::menuOf(Command command)
{
    if (!m_menus.contains(command)) {
        m_menus[command] = new QMenu(m_window);
        action(command)->setMenu(m_menus[command]);
    }
    return m_menus[command];
}

void MainMenus::popUp(Command tab)
{
    const int x = m_tabBar.tabButton(action(tab))->x();
    menuOf(tab)->popup(m_tabBar.mapToGlobal({x, m_tabBar.height() + kMenuGap}));
}
