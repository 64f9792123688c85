// For the benchmarks that link the analyser's main window.
#pragma once

#include "tarvelon/device/opendevicedialog.h"
#include "tarvelon/shell/mainmenus.h"
#include "testing/qtkit/dialogs.h"

#include <QAction>
#include <QPushButton>

namespace bench {

/// Opens the device that "Config.ini" names, as the user would.
inline void openDevice(const QWidget& mainWindow)
{
    testkit::Dialogs dialogs;
    dialogs.onNext<OpenDeviceDialog>([](OpenDeviceDialog& dialog) {
        testkit::click(testkit::child<QPushButton>(dialog, "m_pPushButtonOpen"));
        if (dialog.isVisible())
            dialog.reject();
    });
    testkit::child<MainMenus>(mainWindow).action(Command::Device)->trigger();
}

} // namespace bench
