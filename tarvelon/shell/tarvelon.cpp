#include "tarvelon/shell/tarvelon.h"

#include "common/configfile.h"
#include "platform/fanwick/fancytabwidget.h"
#include "platform/os/language.h"
#include "platform/os/program.h"
#include "tarvelon/device/deviceinfodialog.h"
#include "tarvelon/device/filterdialog.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/runningsaves.h"
#include "tarvelon/shell/aboutdialog.h"
#include "tarvelon/shell/busstatus/channelsstatusdialog.h"
#include "tarvelon/shell/devicesession.h"
#include "tarvelon/shell/dialogwait.h"
#include "tarvelon/shell/notice.h"
#include "tarvelon/shell/operatemode.h"
#include "tarvelon/shell/settingdialogs.h"
#include "tarvelon/shell/theme.h"
#include "tarvelon/shell/toolwindowmanager.h"
#include "tarvelon/shell/update/updatecheck.h"
#include "widgets/popups.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace {

constexpr int kChinese = static_cast<int>(os::Language::Chinese);
constexpr int kEnglish = static_cast<int>(os::Language::English);

constexpr int kWorkAreaPage = 0;
constexpr QSize kMinimumSizeAt96Dpi(1100, 650);

constexpr std::pair<Command, const char*> kCompanionPrograms[] = {
    {Command::Detect, "Detect.exe"},          {Command::Calculator, "Kessin.exe"},
    {Command::CanFdBootLoader, "Brisko.exe"}, {Command::Programmer, "BootLoader.exe"},
    {Command::Tembor, "Tembor.exe"},          {Command::Hollin, "Hollin.exe"},
};

} // namespace

Tarvelon::Tarvelon(QWidget* parent)
    : FancyWindow(parent), m_pTabWidget(new FancyTabWidget(this)),
      m_pMenus(new MainMenus(*fancyBar(), *m_pTabWidget->tabBar(), this)), m_workArea(std::make_unique<OperateMode>()),
      m_toolWindows(std::make_unique<ToolWindowManager>(*m_workArea, *m_pMenus, this)),
      m_device(std::make_unique<DeviceSession>(*m_workArea, *m_toolWindows, *m_pTabWidget->statusBar(), this))
{
    setUpFrame();
    applyBarColours();
    connectCommands();
    connect(m_device.get(), &DeviceSession::stateChanged, this, [this](const DeviceState& state) {
        m_pMenus->setDeviceState(state);
        m_pTabWidget->setTabContentVisible(kWorkAreaPage, state.open);
    });
    connect(m_device.get(), &DeviceSession::closed, this, &Tarvelon::endWhenDone);
    connect(&CompletingFiles::instance(), &CompletingFiles::completed, this, &Tarvelon::endWhenDone);
    connect(&RunningSaves::instance(), &RunningSaves::completed, this, &Tarvelon::endWhenDone);
    // A recording whose window has gone, with the device's close or at the end, has no switch to tell it, and a save
    // whose window has gone no window.
    connect(&CompletingFiles::instance(), &CompletingFiles::writeFailed, this, &Tarvelon::tellFailedFile,
            Qt::QueuedConnection);
    connect(&RunningSaves::instance(), &RunningSaves::failed, this, &Tarvelon::tellFailedFile);

    m_pMenus->action(OperateMode::storedAsSubWindows() ? Command::Independent : Command::Tiled)->setChecked(true);
    applyLanguage(ConfigFile().language());
}

Tarvelon::~Tarvelon() = default;

void Tarvelon::setUpFrame()
{
    setObjectName("TarvelonClass");
    setWindowTitle("Tarvel");
    setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    setSkinFile(":/Tarvelon/Resources/backgroud.png");
    fancyBar()->showMenuBar(false);
    fancyBar()->showQuickAccess(false);
    const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
    setMinimumSize(int(kMinimumSizeAt96Dpi.width() * scale), int(kMinimumSizeAt96Dpi.height() * scale));

    setCentralWidget(m_pTabWidget);
    m_pTabWidget->setTabPosition(0);
    ModeManager(m_pTabWidget).objectAdded(m_workArea.get());
    m_pTabWidget->setTabContentVisible(kWorkAreaPage, false);
    m_pTabWidget->setTabButtonVisible(kWorkAreaPage, false);
}

void Tarvelon::applyBarColours()
{
    const Theme theme = loadTheme();
    fancyBar()->setHoverColor(theme.hover);
    fancyBar()->setPressColor(theme.press);
    fancyBar()->setTextColor(theme.text);
    fancyBar()->setBackgroundColor(theme.background);
}

void Tarvelon::connectCommands()
{
    const auto on = [this](Command command, auto* receiver, auto slot) {
        connect(m_pMenus->action(command), &QAction::triggered, receiver, slot);
    };
    on(Command::Device, this, &Tarvelon::onActionOpenDevice);
    on(Command::BusStatus, this, &Tarvelon::onActionBusStatus);
    on(Command::English, this, [this] { onLanguageSelect(kEnglish); });
    on(Command::Chinese, this, [this] { onLanguageSelect(kChinese); });
    on(Command::DeviceInformation, this, &Tarvelon::onDevInfo);
    on(Command::About, this, &Tarvelon::onAbout);
    on(Command::Help, this, &Tarvelon::openManual);
    on(Command::CheckUpdate, new UpdateCheck(this), &UpdateCheck::onUpdate);
    on(Command::Tiled, m_workArea.get(), &OperateMode::setWindowsTile);
    on(Command::Independent, m_workArea.get(), &OperateMode::setWindowsCascad);
    on(Command::Merge, m_workArea.get(), &OperateMode::setWindowsMerge);
    on(Command::IdNames, this, onIDNameSetting);
    on(Command::IdFilter, this, onIDFilterSetting);
    on(Command::DisplayBufferSize, this, onDisplayBuffSize);
    for (const auto& [command, file] : kCompanionPrograms)
        on(command, this, [program = file] { os::startProgram(program); });
}

void Tarvelon::applyLanguage(int language)
{
    m_language = language;
    if (language == kChinese || language == kEnglish)
        m_pMenus->action(language == kChinese ? Command::Chinese : Command::English)->setChecked(true);
    os::setLanguage(language == kChinese ? os::Language::Chinese : os::Language::English);
    retranslate();
}

void Tarvelon::saveLanguage() const
{
    ConfigFile().setLanguage(m_language);
}

void Tarvelon::retranslate()
{
    m_pMenus->retranslate();
    m_device->retranslate();
    m_workArea->retitleWindows();
}

void Tarvelon::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FancyWindow::changeEvent(event);
}

// The end closes the adapter as Close device does, with the window answering meanwhile, and the window closes once the
// adapter is closed and every recording's file is complete. A log-out closes every window at once and takes one that
// stays for the user's veto: there the end waits for the adapter, and main() for the files.
void Tarvelon::closeEvent(QCloseEvent* event)
{
    const bool loggingOut = qGuiApp->isSavingSession();
    if (m_ending) {
        if (!isDone() && !loggingOut)
            event->ignore();
        return;
    }
    // The channels stop before anything here waits for the drive.
    if (!m_toolWindows->allowsExit() || !m_device->finishWork()) {
        event->ignore();
        return;
    }
    FilterDialog::emptyChannelFiles();
    saveLanguage();
    m_device->closeDevice(loggingOut);
    if (!isDone() && !loggingOut) {
        m_ending = true;
        event->ignore();
        endWhenDone();
    }
}

bool Tarvelon::isDone() const
{
    return !m_device->isClosing() && CompletingFiles::instance().isEmpty() && RunningSaves::instance().isEmpty();
}

void Tarvelon::endWhenDone()
{
    if (!m_ending)
        return;
    if (isDone())
        afterDialogs(this, [this] { close(); });
    else if (!m_device->isClosing())
        m_device->showEndWaiting();
}

void Tarvelon::endWithoutClose()
{
    // Storing the settings can wait for the drive, and no channel takes frames meanwhile: its recording would go on
    // past the moment of the request.
    m_device->stopChannels();
    m_toolWindows->storeSettings();
    FilterDialog::emptyChannelFiles();
    saveLanguage();
    m_device->showEndWaiting();
    CompletingFiles::instance().waitAnswering();
    RunningSaves::instance().waitAnswering();
}

void Tarvelon::tellFailedFile(const QString& file)
{
    connect(showInformation(this, tr("Hit"), tr("Unable to write to file!")), &QDialog::finished,
            &CompletingFiles::instance(), [file] { CompletingFiles::instance().answered(file); });
}

void Tarvelon::onLanguageSelect(int language)
{
    applyLanguage(language);
    saveLanguage();
}

void Tarvelon::onActionOpenDevice()
{
    if (m_device->isOpen())
        m_device->closeDevice();
    else
        m_device->openDevice();
    // Opened while the end waited for the recordings' files: the user has gone back to work, and closes again.
    if (m_device->isOpen())
        m_ending = false;
}

void Tarvelon::onActionBusStatus()
{
    ChannelsStatusDialog(OvixCANFDInterface::getInstance()->driverFamily(), *m_workArea).exec();
}

void Tarvelon::onDevInfo()
{
    if (m_device->isOpen())
        DeviceInfoDialog().exec();
    else
        showNotice(this, tr("Please Open Device"));
}

void Tarvelon::onAbout()
{
    AboutDialog().exec();
}

void Tarvelon::openManual()
{
    if (const QString path = os::programFile("Tarvel软件使用手册.pdf"); QFile::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
