#pragma once

#include "tarvelon/core/trigger.h"

#include <QCoreApplication>

/// The texts that show a trigger in the dialog's table. Numbers that come as texts are shown as they were written.
class TriggerTexts
{
    Q_DECLARE_TR_FUNCTIONS(TriggerTexts)

public:
    static QString identifier(int operation, const QString& mask, const QString& value);
    static QString format(quint32 value);
    static QString type(quint32 value);
    static QString length(const QString& value);
    /// A row that was submitted and one that was loaded from a JSON file word their byte tests differently.
    static QString byteTests(const QList<DataCorre>& tests);
    static QString loadedByteTests(const QList<DataCorre>& tests);
    /// Empty for an unknown action.
    static QString action(int effect);
};
