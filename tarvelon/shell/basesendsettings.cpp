#include "tarvelon/shell/basesendsettings.h"

#include <QSettings>

namespace {

constexpr std::pair<const char*, quint8 BaseSendParam::*> kByteFields[] = {
    {"FrameType", &BaseSendParam::FrameType},
    {"FrameFormat", &BaseSendParam::FrameFormat},
    {"SendType", &BaseSendParam::SendType},
    {"Protocol", &BaseSendParam::Protocol},
    {"Frames", &BaseSendParam::Frames},
    {"CANFDExp", &BaseSendParam::CANFDExp},
    {"IDIncrease", &BaseSendParam::IDIncrease},
    {"Len", &BaseSendParam::Len},
    {"DataIncrease", &BaseSendParam::DataIncrease},
};

constexpr std::pair<const char*, quint32 BaseSendParam::*> kWordFields[] = {
    {"Interval", &BaseSendParam::Interval},
    {"Times", &BaseSendParam::Times},
    {"ID", &BaseSendParam::ID},
};

QString groupOf(int channel)
{
    return QString("BaseSend%1").arg(channel);
}

QString key(int channel, const char* field)
{
    return groupOf(channel) + '/' + field;
}

} // namespace

bool hasBaseSendParam(const QSettings& settings, int channel)
{
    return settings.childGroups().contains(groupOf(channel));
}

BaseSendParam loadBaseSendParam(const QSettings& settings, int channel)
{
    BaseSendParam param;
    for (const auto& [name, field] : kByteFields)
        param.*field = static_cast<quint8>(settings.value(key(channel, name)).toInt());
    for (const auto& [name, field] : kWordFields)
        param.*field = settings.value(key(channel, name)).toUInt();
    param.Data = settings.value(key(channel, "Data")).toString();
    param.Times = std::max(param.Times, 1u);
    return param;
}

void saveBaseSendParam(QSettings& settings, int channel, const BaseSendParam& param)
{
    for (const auto& [name, field] : kByteFields)
        settings.setValue(key(channel, name), int{param.*field});
    for (const auto& [name, field] : kWordFields)
        settings.setValue(key(channel, name), param.*field);
    settings.setValue(key(channel, "Data"), param.Data);
}
