#include "platform/os/application.h"
#include "platform/os/terminatesignals.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/shell/tarvelon.h"
#include "widgets/dbcreportbox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    os::prepareApplication();
    // A recording into a pipe whose reader has gone fails as on a full drive, and every other one goes on.
    os::ignoreBrokenPipes();
    QApplication application(argc, argv);
    // A terminate signal ends the program as a log-out does, also during start-up: what closing the windows stores is
    // stored below, where the recordings stop at one moment and their files are completed; the main window's end then
    // stores the send settings and closes the adapter.
    const os::TerminateSignals terminateSignals;
    installDbcReportBox();
    Tarvelon window;
    window.show();
    const int result = terminateSignals.received() ? EXIT_SUCCESS : QApplication::exec();
    if (window.isVisible())
        window.endWithoutClose();
    // A log-out closes the window without waiting for the recordings' files.
    CompletingFiles::instance().waitAnswering();
    return result;
}
