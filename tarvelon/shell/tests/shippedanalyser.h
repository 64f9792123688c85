// The shipped analyser in a process of its own.
#pragma once

#include "testing/endtoend/suite.h"
#include "testing/kit/sandbox.h"
#include "testing/qtkit/qtkit.h"

#include <QFile>

#include <iostream>

namespace testkit {

/// The analyser's error output, in the private directory.
inline const QString kAnalyserErrors = "Tarvel.errors";

/// Has the next testkit::Tarvel start behind a launcher that puts its error output into kAnalyserErrors. The
/// `environment` lines of the launcher set what else the analyser needs.
inline void keepAnalyserErrors(const QByteArray& environment = {})
{
    // The program's directory, and with it its settings, is the one of the file that runs.
    installProgram("Tarvel");
    ASSERT_TRUE(QFile::rename(path("Tarvel"), path("Tarvel.bin")));
    const QString launcher =
        writeFile("Tarvel", "#!/bin/sh\n" + environment + "exec \"$0.bin\" \"$@\" 2>\"$0.errors\"\n");
    ASSERT_TRUE(QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

/// What the analyser said on its error output, for the test's own output.
inline void showAnalyserErrors()
{
    if (const QByteArray errors = readFile(kAnalyserErrors); !errors.isEmpty())
        std::cerr << "The analyser's error output:\n" << errors.toStdString();
}

/// Records the channel into a named pipe that is there already, as the user who confirms that it be replaced.
inline void recordIntoPipe(Tarvel& tarvel, int channel, const QString& pipe)
{
    tarvel.click(Tarvel::channel(channel) + "/realTimeSaveSwitch");
    tarvel.chooseFile(pipe);
    tarvel.click("QMessageBox/Yes");
}

} // namespace testkit
