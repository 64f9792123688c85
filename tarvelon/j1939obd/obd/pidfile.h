#pragma once

#include <QString>

#include <optional>
#include <vector>

struct PidName {
    QString chinese;
    QString english;

    /// 0 is Chinese and 1 English; any other language has no names.
    QString in(int language) const { return language == 0 ? chinese : language == 1 ? english : QString(); }
};

/// One value of a PID. The comment at the top of pid.xml explains the fields.
struct PidEntry {
    PidName name;
    int startBit = 0;
    int bitCount = 0;
    QString slope;
    QString form;
    int constant = 0;
    QString unit;
};

struct PidGroup {
    QString pid; ///< as it is written
    PidName name;
    std::vector<PidEntry> entries;
};

/// What "pid.xml" defines.
struct PidFile {
    /// Nothing unless the root's first child is the "Pid" container.
    std::optional<std::vector<PidGroup>> groups;
    bool definesVin = false;

    /// Reads the program directory's file as it is now; nothing when it is missing or not well-formed.
    static std::optional<PidFile> read();
};

/// A PID's hexadecimal text as a number; 0 for any other text.
inline int pidNumber(const QString& text)
{
    return text.toInt(nullptr, 16);
}
