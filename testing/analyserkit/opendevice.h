// For the tests and benchmarks that link the analyser's main window.
#pragma once

#include "tarvelon/device/opendevicedialog.h"
#include "tarvelon/shell/mainmenus.h"
#include "testing/qtkit/dialogs.h"

#include <QAction>
#include <QPushButton>

namespace testkit {

/// Opens the device that "Config.ini" names, as the user would.
inline void openDevice(const QWidget& mainWindow, Dialogs& dialogs)
{
    dialogs.onNext<OpenDeviceDialog>([](OpenDeviceDialog& dialog) {
        click(child<QPushButton>(dialog, "m_pPushButtonOpen"));
        if (dialog.isVisible())
            dialog.reject();
    });
    child<MainMenus>(mainWindow).action(Command::Device)->trigger();
}

inline void openDevice(const QWidget& mainWindow)
{
    Dialogs dialogs;
    openDevice(mainWindow, dialogs);
}

} // namespace testkit
