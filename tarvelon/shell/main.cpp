#include "platform/os/application.h"
#include "platform/os/terminatesignals.h"
#include "tarvelon/shell/tarvelon.h"
#include "widgets/dbcreportbox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    os::prepareApplication();
    QApplication application(argc, argv);
    // A terminate signal ends the program as a log-out does, also during start-up: the window's end completes the
    // recordings, stores the settings and closes the adapter.
    const os::TerminateSignals terminateSignals;
    installDbcReportBox();
    Tarvelon window;
    window.show();
    return terminateSignals.received() ? EXIT_SUCCESS : QApplication::exec();
}
