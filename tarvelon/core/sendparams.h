#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// The records in which the send panels hand their requests to a channel window. Wherever one holds a protocol, it is
// the position in a protocol list: 0 CAN, 1 CAN FD, 2 CAN FD with bit-rate switch.

/// The settings of the basic send panel. Each field is stored in Config.ini under its own name.
struct BaseSendParam {
    quint8 FrameType = 0;   ///< 0 standard, 1 extended
    quint8 FrameFormat = 0; ///< 0 data, 1 remote
    quint8 SendType = 0;    ///< 0 normal, 1 self to self
    quint8 Protocol = 0;
    quint8 Frames = 0;    ///< frames per driver call
    quint32 Interval = 0; ///< milliseconds between two calls
    quint32 Times = 0;    ///< frames in all
    quint8 CANFDExp = 0;  ///< stored, but without effect
    quint32 ID = 0;
    quint8 IDIncrease = 0;   ///< 1 raises the identifier from frame to frame
    quint8 Len = 0;          ///< bytes
    quint8 DataIncrease = 0; ///< k > 0 raises data byte k - 1 from call to call
    QString Data;

    bool operator==(const BaseSendParam&) const = default;
};

/// One frame of a send list.
struct TaskData {
    quint8 sendType = 0; ///< 0 normal, 1 self to self
    quint32 id = 0;
    quint8 frameType = 0;   ///< 0 standard, 1 extended
    quint8 frameFormat = 0; ///< 0 data, 1 remote
    quint8 protocol = 0;
    quint8 brs = 0; ///< informative: the protocol decides
    quint32 sendTimes = 0;
    quint32 sendInterval = 0; ///< milliseconds after each frame, in a timed send after each burst
    quint8 idRule = 0;        ///< 1 raises the identifier after each frame
    quint8 dataRule = 0;      ///< k > 0 raises data byte k - 1 after each frame
    quint16 dataLen = 0;
    QString strData; ///< hexadecimal byte pairs
    QString name;
    quint32 transport = 0; ///< 0 lets a payload too long for one frame go out through the J1939 transport

    bool operator==(const TaskData&) const = default;
};

/// How a send list is worked through; the position in the mode boxes of the list panels.
enum SendMode { SequentialSend = 0, CyclicSend = 1, TimedSend = 2 };

/// The values of a channel window's endSend signal.
/// SendNoFrames: a log that holds no frame at all.
enum SendResult { SendEnded = 0, SendFailed = 1, SendFileMalformed = 3, SendNoFrames = 4 };

struct FileSendParam {
    qint32 sendType = 0;
    qint32 frameType = 0;    ///< raw files only
    qint32 sendTimes = 0;    ///< logs only: passes over the file
    qint32 id = 0;           ///< raw files only
    qint32 sendInterval = 0; ///< raw files only: milliseconds after each frame
    qint32 protocol = 0;     ///< raw files only
    qint32 reserved = 0;
};

struct PlaybackParame {
    enum Times { Once = 0, Loop = 1 };
    enum Command { Play = 0, PreviousFrame = 1, NextFrame = 2 };

    qint32 nStep = 0;    ///< frames after which a play stops; 0 for no limit
    double dSpeed = 1.0; ///< divides every recorded gap
    qint32 nTimes = Once;
    qint32 nStartTime = 0; ///< seconds from the first frame
    qint32 nEndTime = 0;   ///< seconds from the first frame; 0 for the end of the file
    qint32 nCommand = Play;
    qint32 nLineCount = 0; ///< index of the last frame line
};

/// One message of the DBC send dialog.
struct DBCTaskData {
    quint32 id = 0;
    quint8 bStandard = 0;
    quint8 bDataFrame = 0;
    quint32 sendTimes = 0;
    quint32 sendInterval = 0;
    quint8 dataLen = 0;
    QString strData;
};

Q_DECLARE_METATYPE(BaseSendParam)
Q_DECLARE_METATYPE(TaskData)
Q_DECLARE_METATYPE(FileSendParam)
Q_DECLARE_METATYPE(PlaybackParame)
