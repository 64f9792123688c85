#include "tarvelon/j1939obd/transmit/composersettings.h"

#include "platform/os/program.h"

#include <QFile>
#include <QSettings>

namespace {

constexpr std::pair<const char*, QString ComposerSettings::*> kTextKeys[] = {
    {"LastConfig/ID", &ComposerSettings::identifier},
    {"LastConfig/DataLen", &ComposerSettings::dataLength},
    {"LastConfig/DataHex", &ComposerSettings::data},
    {"LastConfig/time", &ComposerSettings::interval},
};
constexpr std::pair<const char*, int ComposerSettings::*> kIndexKeys[] = {
    {"LastConfig/FrameType", &ComposerSettings::frameType},
    {"LastConfig/FrameFormat", &ComposerSettings::frameFormat},
    {"LastConfig/PduMode", &ComposerSettings::pduMode},
    {"LastConfig/Protocol", &ComposerSettings::protocol},
};
constexpr char kRowsKey[] = "TableData";
constexpr char kCheckStateKey[] = "col0_state";

QString filePath()
{
    return os::programFile("config_j1939.ini");
}

QString columnKey(int column)
{
    return "col" + QString::number(column);
}

std::vector<J1939SendRow> readRows(QSettings& file)
{
    // The count of a damaged file may be anything.
    const int announced = file.beginReadArray(kRowsKey);
    std::vector<J1939SendRow> rows(std::clamp(announced, 0, file.childGroups().size()));
    for (int index = 0; J1939SendRow & row : rows) {
        file.setArrayIndex(index++);
        row.checkState =
            Qt::CheckState(std::clamp<int>(file.value(kCheckStateKey).toInt(), Qt::Unchecked, Qt::Checked));
        row.texts[J1939SendRow::SerialNumber] = QString::number(index);
        for (int column = 0; column < J1939SendRow::ColumnCount; ++column)
            row.texts[column] = file.value(columnKey(column), row.texts[column]).toString();
    }
    file.endArray();
    return rows;
}

void writeRows(QSettings& file, const std::vector<J1939SendRow>& rows)
{
    file.remove(kRowsKey);
    file.beginWriteArray(kRowsKey, int(rows.size()));
    for (int index = 0; const J1939SendRow& row : rows) {
        file.setArrayIndex(index++);
        file.setValue(kCheckStateKey, int(row.checkState));
        for (int column = 0; column < J1939SendRow::ColumnCount; ++column)
            file.setValue(columnKey(column), row.texts[column]);
    }
    file.endArray();
}

} // namespace

std::optional<ComposerSettings> ComposerSettings::load()
{
    if (!QFile::exists(filePath()))
        return std::nullopt;

    QSettings file(filePath(), QSettings::IniFormat);
    ComposerSettings settings;
    for (const auto& [key, member] : kTextKeys)
        settings.*member = file.value(key, settings.*member).toString();
    for (const auto& [key, member] : kIndexKeys)
        settings.*member = file.value(key, settings.*member).toInt();
    settings.rows = readRows(file);
    return settings;
}

void ComposerSettings::save() const
{
    QSettings file(filePath(), QSettings::IniFormat);
    for (const auto& [key, member] : kTextKeys)
        file.setValue(key, this->*member);
    for (const auto& [key, member] : kIndexKeys)
        file.setValue(key, this->*member);
    writeRows(file, rows);
}
