#pragma once

#include "tarvelon/core/sendparams.h"

class QSettings;

// Each channel's basic send panel is kept in the group [BaseSend<n>] of Config.ini.
bool hasBaseSendParam(const QSettings& settings, int channel);
BaseSendParam loadBaseSendParam(const QSettings& settings, int channel);
void saveBaseSendParam(QSettings& settings, int channel, const BaseSendParam& param);
