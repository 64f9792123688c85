#pragma once

#include "platform/fanwick/modemanager.h"

#include <QPointer>
#include <QVector>

class ChannelArea;
class ChannelWidget;
class QMdiSubWindow;

/// The work area: one channel window for each channel of the open device, and the free-standing merge window.
class OperateMode : public IMode
{
    Q_OBJECT

public:
    explicit OperateMode(QObject* parent = nullptr);
    ~OperateMode() override;

    void setDeviceName(const QString& name) { m_deviceName = name; }
    void setDeviceIndex(uint8_t index) { m_deviceIndex = index; }
    /// The windows start receiving at once. Only the low four bits of the kind count.
    void createChannelWindows(int count, uint8_t kind);
    /// Also restores the channel's stored send settings, which depend on the protocol.
    void setChannelProtocolIndex(int channel, int index);
    void activateFirstWindow();
    /// Stores the windows' settings, stops their threads and disposes of them and of the merge window.
    void saveChannelSettings();

    int channelCount() const { return m_channels.size(); }
    const QVector<ChannelWidget*>& channels() const { return m_channels; }
    /// Null when there is no such channel.
    ChannelWidget* channel(int index) const { return m_channels.value(index); }
    /// The window that was active last; null without a device.
    ChannelWidget* activeChannel() const { return channel(m_activeChannel); }
    /// The channel windows and, while it exists, the merge window.
    QVector<ChannelWidget*> allWindows() const;

    /// Whether the stored arrangement is that of setWindowsCascad().
    static bool storedAsSubWindows();
    /// Shows the channels as tabs.
    void setWindowsTile();
    /// Shows the channels side by side.
    void setWindowsCascad();
    void setWindowsMerge();
    void retitleWindows();

private:
    void onSubWindowActivated(QMdiSubWindow* pSub);
    static void saveDisplayFormat(int value);

    ChannelArea* m_pMdiArea;
    QVector<QMdiSubWindow*> m_subWindows; // in channel order, as m_channels
    QVector<ChannelWidget*> m_channels;
    int m_activeChannel = -1;
    QPointer<ChannelWidget> m_pMergeWindow;
    QString m_deviceName;
    uint8_t m_deviceIndex = 0;
};
