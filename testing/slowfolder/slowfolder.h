#pragma once

#include "testing/kit/sandbox.h"
#include "testing/qtkit/qtkit.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace testkit {

/// A folder of the private directory on a drive that takes nothing until it is let go: a program that runs with
/// environment() waits in every write to a file in it meanwhile. Nothing else of the program slows down.
class SlowFolder
{
public:
    explicit SlowFolder(const QString& name) : m_folder(path(name))
    {
        QDir().mkpath(m_folder);
        writeFile(name + ".stalled", {});
    }
    ~SlowFolder() { letGo(); }

    /// Lines of a shell script that starts the program: what it needs in its environment.
    QByteArray environment() const
    {
        const QByteArray library = QFile::encodeName(
            QString::fromStdString((buildDirectory() / "testing/slowfolder/libslowfolder.so").string()));
        // A sanitizer's runtime wants to be the first library, and need not be.
        return "export LD_PRELOAD='" + library + "'\nexport TESTKIT_SLOW_FOLDER='" + QFile::encodeName(m_folder) +
               "'\nexport ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"\n";
    }
    /// The writes that wait go on, at full speed, and so do all later ones.
    void letGo() const { QFile::remove(m_folder + ".stalled"); }
    /// The writes that wait, and all later ones, fail as on a full drive.
    void breakDown() const
    {
        writeFile(m_folder + ".broken", {});
        letGo();
    }

private:
    QString m_folder;
};

} // namespace testkit
