#pragma once

#include <QMap>
#include <QString>

/// Identifier to "name:AARRGGBB".
using NameMap = QMap<uint, QString>;

/// What the user has given an identifier.
struct IdentifierLabel {
    static constexpr quint32 kBlack = 0xFF000000;

    QString name;
    quint32 argb = kBlack;

    /// The label of an identifier; without an entry, no name and black.
    static IdentifierLabel find(const NameMap& names, uint id);
    static IdentifierLabel fromMapValue(const QString& value);
    QString toMapValue() const;
    /// Eight lower-case hexadecimal digits, always opaque.
    QString colourText() const;
};
