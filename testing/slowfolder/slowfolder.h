#pragma once

#include "testing/kit/sandbox.h"
#include "testing/qtkit/qtkit.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace testkit {

/// Lines of a shell script that starts a program: what its environment needs for the library of the slowed drives.
inline QByteArray slowDriveEnvironment()
{
    const QByteArray library =
        QFile::encodeName(QString::fromStdString((buildDirectory() / "testing/slowfolder/libslowfolder.so").string()));
    // A sanitizer's runtime wants to be the first library, and need not be.
    return "export LD_PRELOAD='" + library +
           "'\nexport ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"\n";
}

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
        return slowDriveEnvironment() + "export TESTKIT_SLOW_FOLDER='" + QFile::encodeName(m_folder) + "'\n";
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

/// A file of the private directory that settles on its drive only when let go: a program that runs with environment()
/// waits meanwhile in every sync to the drive of the file, or of a file beside it whose name begins with its name, as
/// the temporary file of a safe save does. Its writes, and everything else of the program, go on at full speed.
class SlowSyncs
{
public:
    explicit SlowSyncs(const QString& name) : m_file(path(name)) {}
    ~SlowSyncs() { letGo(); }

    QByteArray environment() const
    {
        return slowDriveEnvironment() + "export TESTKIT_SLOW_SYNCS='" + QFile::encodeName(m_file) + "'\n";
    }
    /// From now on until letGo(), the syncs wait.
    void stall() const { writeFile(m_file + ".stalled", {}); }
    /// A sync has waited.
    bool hasWaited() const { return QFile::exists(m_file + ".waited"); }
    /// The syncs that wait go on, and so do all later ones.
    void letGo() const { QFile::remove(m_file + ".stalled"); }

private:
    QString m_file;
};

} // namespace testkit
