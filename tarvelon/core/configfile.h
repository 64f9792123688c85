#pragma once

#include "platform/os/program.h"

#include <QSettings>

/// The analyser's "Config.ini". Make one for each access: it writes its changes when it goes.
class ConfigFile : public QSettings
{
public:
    ConfigFile() : QSettings(os::programFile("Config.ini"), QSettings::IniFormat) {}
};
