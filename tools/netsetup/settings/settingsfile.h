#pragma once

#include "tools/netsetup/settings/adaptersettings.h"

#include <QJsonObject>

// The settings as JSON. Every value is a string, and the misspelt keys are part of the format.
namespace netsetup {

/// A device configuration file. It holds the Wi-Fi passwords.
QJsonObject toConfigurationFile(const AdapterSettings& settings, const QString& deviceType);
/// The content of "Config_language.json": no passwords and no device type, and every choice as its index.
QJsonObject toLanguageFile(const AdapterSettings& settings);

QString deviceTypeOf(const QJsonObject& file);
/// Missing values are empty or 0, and counts are limited to their lists. Nothing when there are more than 255
/// channels, or when a target or a filter cannot be stored as it is written.
std::optional<AdapterSettings> fromConfigurationFile(const QJsonObject& file);

} // namespace netsetup
