#include "platform/os/application.h"
#include "platform/os/terminatesignals.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/runningsaves.h"
#include "tarvelon/shell/tarvelon.h"
#include "widgets/dbcreportbox.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdio>

namespace {

/// The recordings and saves that failed and whose box nobody answered, on the error output; false if there were any.
bool tellIncompleteFiles()
{
    const QStringList files = CompletingFiles::instance().takeFailedFiles();
    for (const QString& file : files)
        std::fprintf(stderr, "Tarvel: could not write the file %s\n", QFile::encodeName(file).constData());
    return files.isEmpty();
}

} // namespace

int main(int argc, char* argv[])
{
    os::prepareApplication();
    // A recording into a pipe whose reader has gone fails as on a full drive, and every other one goes on.
    os::ignoreBrokenPipes();
    QApplication application(argc, argv);
    // The windows and boxes that name no icon of their own show the program's.
    QApplication::setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));
    // A terminate signal ends the program as a log-out does, also during start-up: what closing the windows stores is
    // stored below, where the recordings stop as their windows go and their files are completed, as a save under way
    // is; the main window's end then stores the send settings and closes the adapter.
    const os::TerminateSignals terminateSignals;
    installDbcReportBox();
    auto window = std::make_unique<Tarvelon>();
    window->show();
    int result = terminateSignals.received() ? EXIT_SUCCESS : QApplication::exec();
    // A box that still stands, or one that has not yet opened, goes with its window below: only the error output and
    // the exit status can tell of its file then. A closed window's own end waited for every answer.
    if (window->isVisible())
        window->endWithoutClose();
    // The windows stop their recordings as they go, also one begun while the end waited, so that the wait below holds
    // every writer: none may outlive the application. A log-out closes the window without waiting for the files. A
    // save that the end came upon goes on alone, its copy of the frames its own.
    window.reset();
    CompletingFiles::instance().waitAnswering();
    RunningSaves::instance().waitAnswering();
    if (!tellIncompleteFiles())
        result = EXIT_FAILURE;
    return result;
}
