#include "tarvelon/shell/settingdialogs.h"

#include "common/configfile.h"
#include "tarvelon/channel/dialogs/displaybuffsetting.h"
#include "tarvelon/channel/dialogs/idfiltersetting.h"
#include "tarvelon/channel/dialogs/namesettingdialog.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/device/devicesettings.h"

void onIDNameSetting()
{
    NameSettingDialog dialog(DataHub::instance().nameMap.get());
    if (dialog.exec() == QDialog::Accepted)
        DataHub::instance().nameMap.set(dialog.names());
}

void onIDFilterSetting()
{
    IDfilterSetting dialog(DataHub::instance().identifierFilter.get());
    if (dialog.exec() == QDialog::Accepted)
        DataHub::instance().identifierFilter.set(dialog.filter());
}

void onDisplayBuffSize()
{
    DisplayBuffSetting dialog(DataHub::instance().displayCapacity);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DataHub::instance().displayCapacity = dialog.value();
    // Opening a device takes the capacity from the file.
    ConfigFile settings;
    saveDisplayCapacity(settings);
}
