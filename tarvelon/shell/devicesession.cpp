#include "tarvelon/shell/devicesession.h"

#include "platform/usb/removalwatcher.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/device/opendevicedialog.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/runningsaves.h"
#include "tarvelon/shell/dialogwait.h"
#include "tarvelon/shell/notice.h"
#include "tarvelon/shell/operatemode.h"
#include "tarvelon/shell/statuscontentwidget.h"
#include "tarvelon/shell/toolwindowmanager.h"

#include <QStatusBar>

namespace {

using namespace std::chrono_literals;

constexpr auto kFrameCountPeriod = 10ms;
constexpr auto kConnectionPeriod = 100ms;
constexpr uint8_t kTcpServerWindowKind = 1;

OvixCANFDInterface& driver()
{
    return *OvixCANFDInterface::getInstance();
}

bool isUsb()
{
    return driver().driverFamily() == OvixCANFDInterface::UsbFamily;
}

// False when a channel could not be reset; the adapter is closed all the same.
bool closeAdapter(bool deviceGone)
{
    const bool channelsWereReset = deviceGone || driver().resetChannels();
    driver().closeDevice();
    driver().unloadLibrary();
    return channelsWereReset;
}

} // namespace

DeviceSession::DeviceSession(OperateMode& workArea, ToolWindowManager& toolWindows, QStatusBar& statusBar,
                             QWidget* mainWindow)
    : m_workArea(workArea), m_toolWindows(toolWindows), m_mainWindow(mainWindow), m_status(statusBar),
      m_pCounters(new StatusContentWidget)
{
    statusBar.addWidget(m_pCounters);
    connect(&m_frameCountTimer, &QTimer::timeout, this, &DeviceSession::onUpdateFrameCount);
    connect(&m_connectionTimer, &QTimer::timeout, this, &DeviceSession::setConnectNum);
    connect(&CompletingFiles::instance(), &CompletingFiles::completed, this, &DeviceSession::onCompleted);
    connect(&RunningSaves::instance(), &RunningSaves::completed, this, &DeviceSession::onCompleted);
}

// The program can also end without its window being closed, as at the user's log-out or on a terminate signal. Its end
// waits for a close under way, or closes here.
DeviceSession::~DeviceSession()
{
    driver().stopTransmitting({});
    if (m_closer.joinable()) {
        m_closer.join();
    } else if (isOpen()) {
        releaseWindows();
        closeAdapter(m_deviceGone);
    }
}

void DeviceSession::openDevice()
{
    OpenDeviceDialog dialog;
    dialog.loadSettings();
    if (dialog.exec() != QDialog::Accepted)
        return;

    const ovix::NetMode mode = driver().networkWorkMode();
    m_state = {.open = true, .tcpServer = mode == ovix::NetTcpServer, .edition = driver().deviceInfo().edition};
    m_deviceGone = false;
    Q_EMIT stateChanged(m_state);
    setUpChannels(dialog);

    m_showsCompleting = false;
    m_endWaits = false;
    if (isUsb()) {
        m_status.show(true, tr("Device connected"));
        registerDeviceNotification();
    } else if (mode == ovix::NetUdp) {
        m_status.show(true, tr("UDP Connect"));
    } else {
        m_status.setText({});
        m_connectionTimer.start(kConnectionPeriod);
    }
    m_frameCountTimer.start(kFrameCountPeriod);
    m_toolWindows.deviceOpened();
    dialog.saveSettings();
}

void DeviceSession::setUpChannels(const OpenDeviceDialog& dialog)
{
    m_workArea.setDeviceIndex(dialog.getDeviceIndex());
    m_workArea.setDeviceName(dialog.getDeviceName());
    m_workArea.createChannelWindows(dialog.getChannelCount(),
                                    m_state.tcpServer ? kTcpServerWindowKind : m_state.edition);
    for (uint8_t index = 0; index < dialog.getChannelCount(); ++index) {
        if (dialog.isUsbDevice()) {
            m_workArea.channel(index)->setProtocol(dialog.getProtocolCode(index));
            m_workArea.channel(index)->setTiming(dialog.getArbitrationTiming(index), dialog.getDataTiming(index));
        }
        // The analyser does not know a network adapter's protocol, and offers them all.
        m_workArea.setChannelProtocolIndex(index,
                                           dialog.isUsbDevice() ? dialog.getProtocolIndex(index) : ovix::ProtocolFdBrs);
    }
    m_workArea.activateFirstWindow();
}

void DeviceSession::closeDevice(bool waitForAdapter)
{
    if (!isOpen() || m_state.closing || !m_toolWindows.allowsDeviceClose() || !channelsAllowClose())
        return;

    // A transmit under way can take the adapter's time-out to end, and closing joins the threads that wait for it: so
    // the rest of the close waits for the last transmit to end, without blocking the window.
    m_state.closing = true; // a second close or open is refused until the end
    Q_EMIT stateChanged(m_state);
    const bool idle = driver().stopTransmitting([this] {
        QMetaObject::invokeMethod(
            this, [this] { finishClosing(false); }, Qt::QueuedConnection);
    });
    if (idle)
        finishClosing(waitForAdapter);
}

// A silent adapter costs each channel's reset the driver's time-out: so the adapter is reset and closed on a thread of
// its own, and the window shows the closed state once it is done.
void DeviceSession::finishClosing(bool waitForAdapter)
{
    m_toolWindows.deviceClosing();
    m_frameCountTimer.stop();
    m_connectionTimer.stop();
    releaseWindows();
    m_closer = std::jthread([this, deviceGone = m_deviceGone, waitForAdapter] {
        m_channelsWereReset = closeAdapter(deviceGone);
        if (!waitForAdapter)
            QMetaObject::invokeMethod(this, &DeviceSession::completeClosing, Qt::QueuedConnection);
    });
    if (waitForAdapter)
        completeClosing();
}

void DeviceSession::completeClosing()
{
    m_closer.join();
    m_state = {};
    Q_EMIT stateChanged(m_state);
    showClosedState();
    if (!m_channelsWereReset)
        showNotice(m_mainWindow, "Failed to open Reset.");
    Q_EMIT closed();
}

bool DeviceSession::channelsAllowClose() const
{
    for (const ChannelWidget* window : m_workArea.allWindows()) {
        if (window->isSending() || window->isRealTimeSaving()) {
            showNotice(m_mainWindow, window->isSending() ? tr("Please stop sending data first")
                                                         : tr("Please stop real time preservation"));
            return false;
        }
    }
    return true;
}

void DeviceSession::releaseWindows()
{
    m_removalWatcher.reset();
    m_workArea.saveChannelSettings();
}

bool DeviceSession::finishWork()
{
    if (std::ranges::any_of(m_workArea.channels(), &ChannelWidget::isSending)) {
        showNotice(m_mainWindow, tr("Please stop sending data first"));
        return false;
    }
    stopChannels();
    return true;
}

void DeviceSession::stopChannels()
{
    ChannelWidget::stopAllThreads(m_workArea.allWindows());
}

void DeviceSession::retranslate()
{
    if (!m_showsCompleting || !showCompleting())
        m_status.setText(isOpen() && !m_deviceGone ? tr("Device connected") : tr("Device not connected"));
}

void DeviceSession::showEndWaiting()
{
    m_endWaits = true;
    updateCompleting(m_showsCompleting);
}

bool DeviceSession::showCompleting()
{
    QString text;
    if (!CompletingFiles::instance().isEmpty())
        text = tr("Completing the recordings' files...");
    else if (m_endWaits && !RunningSaves::instance().isEmpty())
        text = tr("Completing the saves...");
    m_showsCompleting = !text.isEmpty();
    if (m_showsCompleting)
        m_status.setText(text);
    return m_showsCompleting;
}

void DeviceSession::updateCompleting(bool showed)
{
    if (showCompleting() || !showed)
        return;
    if (isOpen())
        retranslate();
    else
        showClosedState();
}

// Opened meanwhile, the open state's text stands.
void DeviceSession::onCompleted()
{
    if (m_showsCompleting)
        updateCompleting(true);
}

// Until the files of the stopped recordings are complete, the closed state says so, as the program's end does.
void DeviceSession::showClosedState()
{
    m_status.show(false, isUsb() ? tr("Device not connected") : QString());
    showCompleting();
}

void DeviceSession::registerDeviceNotification()
{
    m_devicePath = driver().devicePath().toUpper();
    m_removalWatcher = std::make_unique<usb::RemovalWatcher>([this](const std::string& path) {
        QMetaObject::invokeMethod(
            this, [this, path] { onRemovalNotice(QString::fromStdString(path)); }, Qt::QueuedConnection);
    });
}

void DeviceSession::onRemovalNotice(const QString& path)
{
    // The path holds the vendor and product numbers, so that no other kind of device can match.
    if (!m_removalWatcher || m_deviceGone || path.toUpper() != m_devicePath)
        return;
    m_deviceGone = true;
    m_status.show(false, tr("Device not connected"));
    showNotice(m_mainWindow, tr("Device disconnection"));
    afterDialogs(this, [this] {
        // Not so if the user has closed it meanwhile and opened another.
        if (m_deviceGone)
            closeDevice();
    });
}

void DeviceSession::onUpdateFrameCount()
{
    if (const ChannelWidget* channel = m_workArea.activeChannel()) {
        const auto [sent, received] = channel->frameCounts();
        m_pCounters->setFrameCount(received, sent);
    }
}

void DeviceSession::setConnectNum()
{
    if (m_showsCompleting)
        return;
    if (const int count = driver().tcpConnectionCount(); count >= 0)
        m_status.show(count > 0, tr("TCP Connect:") + QString::number(count));
}
