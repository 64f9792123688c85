#pragma once

#include "platform/os/program.h"

#include <QSettings>

/// The "Config.ini" that the programs share. Make one for each access: it writes its changes when it goes.
class ConfigFile : public QSettings
{
public:
    ConfigFile() : QSettings(os::programFile("Config.ini"), QSettings::IniFormat) {}

    /// An os::Language, or another number from an edited file. Without the setting it is Chinese.
    int language() const { return value(kLanguageKey).toInt(); }
    void setLanguage(int language) { setValue(kLanguageKey, language); }

private:
    static constexpr char kLanguageKey[] = "Language/Value";
};
