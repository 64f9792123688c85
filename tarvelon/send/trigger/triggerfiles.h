// The two files that hold trigger rows. A counted list in either ends at the first element that the file lacks.
#pragma once

#include "tarvelon/core/trigger.h"

/// One row of the trigger dialog. The condition and action texts are only shown, never parsed.
struct TriggerRow {
    std::optional<bool> enabled; ///< absent: unchecked, and without a text
    TriggerGroup group;
    std::vector<TaskData> sendList;
    QString conditionText;
    QString actionText;
    QString channelText;

    bool operator==(const TriggerRow&) const = default;
};

namespace triggerfiles {

/// "config_Trigger.ini", which carries the rows from one opening of the dialog to the next.
void writeIni(const QString& path, const QList<TriggerRow>& rows);
QList<TriggerRow> readIni(const QString& path);

/// The file that the user saves and loads. It holds no condition and action texts; reading makes them anew.
QByteArray toJson(const QList<TriggerRow>& rows);
/// Nothing for a text that is no trigger file.
std::optional<QList<TriggerRow>> fromJson(const QByteArray& json);

} // namespace triggerfiles
