#include "tarvelon/device/devicesettings.h"

#include "tarvelon/core/datahub.h"
#include "tarvelon/device/channelparamwidget.h"
#include "tarvelon/device/channelparamwidgetnet.h"

#include <QSettings>

namespace {

constexpr char kCapacityKey[] = "OpenDevice/BuffSize";
constexpr int kDefaultCapacity = 50000;
constexpr int kMaxCapacity = 1000000;
constexpr int kStandardColumnCount = 12;

QString channelGroup(int channel)
{
    return QString("F%1/").arg(channel);
}

} // namespace

void loadChannel(const QSettings& settings, int channel, ChannelParamWidget& page)
{
    const QString group = channelGroup(channel);
    page.setProtocolIndex(settings.value(group + "Protocol").toInt());
    page.setWorkModeIndex(settings.value(group + "WorkMode").toInt());
    page.setArbitrationIndex(settings.value(group + "ABTR").toInt());
    if (page.getArbitrationIndex() == ChannelParamWidget::kCustomArbitrationIndex)
        page.setArbitrationText(settings.value(group + "ABTR_Value").toString());
    page.setDataIndex(settings.value(group + "DBTR").toInt());
    if (page.getDataIndex() == ChannelParamWidget::kCustomDataIndex)
        page.setDataText(settings.value(group + "DBTR_Value").toString());
}

void loadChannel(const QSettings& settings, int channel, ChannelParamWidgetNet& page)
{
    const QString group = channelGroup(channel);
    page.setNetWork(settings.value(group + "NetWorkModel").toInt());
    page.setLocalIP(settings.value(group + "LocalIP").toString());
    page.setLocalPort(settings.value(group + "LocalPort").toString());
    page.setDestIP(settings.value(group + "DestIP").toString());
    page.setDestPort(settings.value(group + "DestPort").toString());
}

void saveChannel(QSettings& settings, int channel, const ChannelParamWidget& page)
{
    const QString group = channelGroup(channel);
    settings.setValue(group + "Protocol", page.getProtocolIndex());
    settings.setValue(group + "CANFDExp", 0);
    settings.setValue(group + "WorkMode", page.getWorkModeIndex());
    settings.setValue(group + "ABTR", page.getArbitrationIndex());
    if (page.getArbitrationIndex() == ChannelParamWidget::kCustomArbitrationIndex)
        settings.setValue(group + "ABTR_Value", page.getArbitrationText());
    settings.setValue(group + "DBTR", page.getDataIndex());
    if (page.getDataIndex() == ChannelParamWidget::kCustomDataIndex)
        settings.setValue(group + "DBTR_Value", page.getDataText());
}

void saveChannel(QSettings& settings, int channel, const ChannelParamWidgetNet& page)
{
    const QString group = channelGroup(channel);
    settings.setValue(group + "NetWorkModel", page.getNetWork());
    settings.setValue(group + "LocalIP", page.getLocalIP());
    settings.setValue(group + "LocalPort", page.getLocalPort());
    settings.setValue(group + "DestIP", page.getDestIP());
    settings.setValue(group + "DestPort", page.getDestPort());
}

void loadDisplayCapacity(const QSettings& settings)
{
    const qint64 stored = settings.value(kCapacityKey).toLongLong();
    DataHub::instance().displayCapacity = stored >= 1 && stored <= kMaxCapacity ? stored : kDefaultCapacity;
}

void saveDisplayCapacity(QSettings& settings)
{
    settings.setValue(kCapacityKey, DataHub::instance().displayCapacity.load());
}

void ensureColumnSelection(QSettings& settings)
{
    settings.beginGroup("SelectiveDisplay");
    const auto isShown = [&](const QString& key) { return settings.value(key).toInt() != 0; };
    if (std::ranges::none_of(settings.childKeys(), isShown)) {
        for (int column = 0; column < kStandardColumnCount; ++column)
            settings.setValue(QString("data%1").arg(column), 1);
    }
    settings.endGroup();
}
