#pragma once

#include <QString>
#include <QStringList>

namespace os {

/// Where the programs, the driver libraries and the settings lie.
QString programDirectory();
/// Points programDirectory() elsewhere. Call it before any thread starts.
void setProgramDirectory(const QString& directory);
/// The path of a file in the program directory, such as "Config.ini".
QString programFile(const QString& name);

/// The suite's four-part version, such as "1.3.9.0".
QString programVersion();

/// Starts a program that outlives the caller. A relative name lies in the program directory, where
/// "Grelda.exe" stands for this system's "Grelda". False when there is no such program.
bool startProgram(const QString& name, const QStringList& arguments = {});

} // namespace os
