#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The analyser has other types of the same names.
namespace offline {

inline constexpr int kMaxChannels = 8;

bool isDataLength(int length);

/// The bus parameters of one channel.
struct Ovix_CANParam {
    quint32 arbitrationTiming = 0;
    quint32 dataTiming = 0;
    qint32 protocol = 0; ///< 0 CAN, 1 CAN FD
    qint32 fdStandard = 0;
    qint32 bitRateSwitch = 0;
};

struct Modes {
    bool offline = false;
    int sendType = 0;
    bool relay = false;
};

/// One frame of the send list, as the adapter stores it.
struct TaskData {
    quint32 id = 0;
    bool extended = false;
    bool remote = false;
    quint8 protocol = 0; ///< ovix::Protocol
    quint8 sendTimes = 0;
    quint32 interval = 0; ///< 0.1 ms
    quint8 length = 0;
    quint8 channel = 0;
    QByteArray data; ///< may be shorter or longer than `length`
};

/// One frame as the table and the files hold it: typed texts, and selector indexes that are -1 for "no entry".
/// The defaults are those of a new row.
struct ListRow {
    int channel = 0;
    QString id = "00000000";
    int frameType = 0;
    int frameFormat = 0;
    int protocol = 1;
    QString times = "1";
    QString interval = "100";
    int length = 8;
    QString data = "00 11 22 33 44 55 66 77";
};

ListRow toListRow(const TaskData& task);
/// Nothing when the adapter would store something else than the row shows.
std::optional<TaskData> toTaskData(const ListRow& row);

} // namespace offline
