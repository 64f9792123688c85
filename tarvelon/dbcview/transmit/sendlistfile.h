#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// One row of the transmit panel's send list, as the user typed it.
struct SendListRow {
    bool checked = false;
    QString name;
    QString id; ///< hexadecimal
    int protocol = 0;
    QString sendTimes;
    QString interval;
    QString length;
    QString data;
    /// What the database or the imported file says about the identifier.
    bool extended = false;
    /// False for a row read from a list without "FrameType": the database or the panel gives it a kind.
    bool kindKnown = true;
    /// Standard only because the list gives "FrameType" to another row of the identifier and none to this one; the
    /// database may still name it the identifier's extended message.
    bool kindByAbsence = false;

    bool operator==(const SendListRow&) const = default;
};

/// What the transmit panel exports and imports: a JSON object in which every value is a string.
struct SendListFile {
    QString databasePath;
    int sendMode = 0;
    std::vector<SendListRow> rows;

    QByteArray toJson() const;
    /// Nothing for a text that is no JSON or names no DBC file.
    static std::optional<SendListFile> fromJson(const QByteArray& json);
};
