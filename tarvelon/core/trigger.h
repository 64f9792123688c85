#pragma once

#include "tarvelon/core/frame.h"
#include "tarvelon/core/sendparams.h"

#include <QList>
#include <QMap>

#include <atomic>
#include <optional>

/// A test of one data byte.
struct DataCorre {
    enum Comparison { Equal = 0, Less = 1, Greater = 2 };

    quint32 Digit = 0; ///< the byte's index
    quint32 Oper = Equal;
    quint32 Val = 0;

    bool operator==(const DataCorre&) const = default;
};

/// One condition of a trigger group, or its action. The numbers are those of the trigger files, from which any other
/// value can come as well.
struct TriggerSettingData {
    enum Kind { Identifier = 1, Format = 2, Type = 3, Length = 4, DataBytes = 5, Action = 6 };
    enum Operation { And = 1, Or = 2, Xor = 3, Plain = 4 };
    enum Effect { PauseDisplay = 0, SendData = 1, SendAndPause = 2 };

    qint32 nFlage = 0;     ///< the Kind
    qint32 nOperation = 0; ///< how an identifier is combined with nOperationValue before it is compared
    QList<DataCorre> listData;
    quint32 Value = 0;
    quint32 nOperationValue = 0;
    qint32 nAction = 0; ///< the Effect

    bool operator==(const TriggerSettingData&) const = default;
};

/// The conditions of one trigger, followed by its action.
using TriggerGroup = QList<TriggerSettingData>;
using TriggerGroups = QList<TriggerGroup>;
/// What the groups send, by the position of the group.
using TriggerSendLists = QMap<int, std::vector<TaskData>>;

/// The triggers of one channel.
struct TriggerSet {
    TriggerGroups groups;
    TriggerSendLists sendLists;
};

/// The group that fired for a frame, and what it asks for.
struct TriggerResult {
    int group = 0;
    bool send = false;
    bool pause = false;

    bool operator==(const TriggerResult&) const = default;
};

/// True from the trigger dialog's Start to its Pause or close. A fired list goes on only while it is set.
inline std::atomic<bool> g_bTriggerStarted = false;

/// The first group with exactly one action whose conditions all hold.
std::optional<TriggerResult> DisposeConditon(const TriggerGroups& groups, const Ovix_CANFD_Data& frame);

/// The first run of digits in a text such as "Channel 3"; -1 without one.
int channelOfTriggerText(const QString& text);

/// Sorts the rows that the trigger dialog hands out by the channel they name. The three lists run in parallel, and
/// `sendLists` is keyed by the entries of `rows`. A channel without an enabled row is absent.
QMap<int, TriggerSet> triggerSetsByChannel(const TriggerGroups& groups, const TriggerSendLists& sendLists,
                                           const QList<QString>& channels, const QList<int>& rows);
