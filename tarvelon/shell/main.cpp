#include "platform/os/application.h"
#include "platform/os/terminatesignals.h"
#include "tarvelon/shell/tarvelon.h"
#include "widgets/dbcreportbox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    os::prepareApplication();
    QApplication application(argc, argv);
    // A terminate signal ends the program as a log-out does, also during start-up: what closing the windows stores is
    // stored below, and the main window's end completes the recordings, stores the send settings and closes the
    // adapter.
    const os::TerminateSignals terminateSignals;
    installDbcReportBox();
    Tarvelon window;
    window.show();
    const int result = terminateSignals.received() ? EXIT_SUCCESS : QApplication::exec();
    if (window.isVisible())
        window.endWithoutClose();
    return result;
}
