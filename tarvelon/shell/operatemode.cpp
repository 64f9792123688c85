#include "tarvelon/shell/operatemode.h"

#include "common/configfile.h"
#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/channel/toolwindows.h"
#include "tarvelon/channel/windowkind.h"
#include "tarvelon/device/devicesettings.h"
#include "tarvelon/shell/basesendsettings.h"
#include "tarvelon/shell/channelarea.h"

#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

constexpr char kDisplayFormatKey[] = "DisplayFormat/Value";
constexpr QSize kMergeWindowSize(1000, 600);

} // namespace

OperateMode::OperateMode(QObject* parent) : IMode(parent), m_pMdiArea(new ChannelArea)
{
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &OperateMode::onSubWindowActivated);

    setWidget(new QWidget);
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pMdiArea);
}

OperateMode::~OperateMode()
{
    delete m_pMergeWindow;
}

void OperateMode::createChannelWindows(int count, uint8_t kind)
{
    const ConfigFile settings;
    for (int index = 0; index < count; ++index) {
        auto* window = new ChannelWidget(static_cast<uint16_t>(index << 8 | (kind & 0x0F)));
        window->setBaseSendParam(loadBaseSendParam(settings, index));
        window->onSelectiveDis();
        m_channels.append(window);
        m_subWindows.append(m_pMdiArea->addChannel(window));
    }
    retitleWindows();
    if (storedAsSubWindows())
        setWindowsCascad();
    else
        setWindowsTile();
}

void OperateMode::setChannelProtocolIndex(int channel, int index)
{
    m_channels[channel]->setProtocolIndex(index);
    if (const ConfigFile settings; hasBaseSendParam(settings, channel))
        m_channels[channel]->setBaseSendParam(loadBaseSendParam(settings, channel));
}

void OperateMode::activateFirstWindow()
{
    m_pMdiArea->setActiveSubWindow(m_subWindows.value(0));
    // The area says nothing when that frame was the active one already.
    onSubWindowActivated(m_subWindows.value(0));
}

void OperateMode::saveChannelSettings()
{
    ConfigFile settings;
    saveDisplayCapacity(settings);
    ChannelWidget::stopAllThreads(allWindows());
    for (int index = 0; index < channelCount(); ++index)
        saveBaseSendParam(settings, index, m_channels[index]->baseSendParam());

    m_channels.clear();
    m_activeChannel = -1;
    for (QMdiSubWindow* frame : std::exchange(m_subWindows, {})) {
        m_pMdiArea->removeSubWindow(frame);
        frame->deleteLater();
    }
    if (m_pMergeWindow)
        std::exchange(m_pMergeWindow, nullptr)->deleteLater();
}

QVector<ChannelWidget*> OperateMode::allWindows() const
{
    QVector<ChannelWidget*> windows = m_channels;
    if (m_pMergeWindow)
        windows.append(m_pMergeWindow);
    return windows;
}

bool OperateMode::storedAsSubWindows()
{
    return static_cast<uint8_t>(ConfigFile().value(kDisplayFormatKey).toInt()) != 0;
}

void OperateMode::setWindowsTile()
{
    m_pMdiArea->setViewMode(QMdiArea::TabbedView);
    saveDisplayFormat(0);
}

void OperateMode::setWindowsCascad()
{
    QMdiSubWindow* active = m_subWindows.value(m_activeChannel);
    m_pMdiArea->setViewMode(QMdiArea::SubWindowView);
    m_pMdiArea->tile();
    m_pMdiArea->setActiveSubWindow(active);
    saveDisplayFormat(1);
}

void OperateMode::setWindowsMerge()
{
    if (m_pMergeWindow)
        return;
    m_pMergeWindow = new ChannelWidget(kMergeWindowKind);
    m_pMergeWindow->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                                   Qt::WindowCloseButtonHint);
    m_pMergeWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_pMergeWindow->setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    m_pMergeWindow->resize(kMergeWindowSize);
    m_pMergeWindow->onSelectiveDis();
    retitleWindows();
    placeToolWindow(*m_pMergeWindow, *widget());
    m_pMergeWindow->show();
}

void OperateMode::retitleWindows()
{
    const QString prefix = m_deviceName + " " + tr("Index ") + QString::number(m_deviceIndex) + " " + tr("Channel");
    for (int index = 0; index < m_subWindows.size(); ++index)
        m_subWindows[index]->setWindowTitle(prefix + " " + QString::number(index));
    if (m_pMergeWindow)
        m_pMergeWindow->setWindowTitle(tr("Merge Window"));
}

void OperateMode::onSubWindowActivated(QMdiSubWindow* pSub)
{
    const int index = m_subWindows.indexOf(pSub);
    if (index < 0)
        return;
    if (std::exchange(m_activeChannel, index) != index)
        m_channels[index]->onSelectiveDis();
    m_channels[index]->ClearPreviousCache();
}

void OperateMode::saveDisplayFormat(int value)
{
    ConfigFile().setValue(kDisplayFormatKey, value);
}
