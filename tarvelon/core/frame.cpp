#include "tarvelon/core/frame.h"

#include <QDateTime>

ReceiveTime ReceiveTime::now()
{
    return fromEpochMilliseconds(QDateTime::currentMSecsSinceEpoch());
}

QString ReceiveTime::clockText() const
{
    const QTime time = QDateTime::fromSecsSinceEpoch(seconds).time();
    return QString::asprintf("%02d:%02d:%02d.%03d", time.hour(), time.minute(), time.second(), milliseconds);
}

Ovix_CANFD_Data Ovix_CANFD_Data::fromReceived(const Ovix_CANFD_Receive_Data& record)
{
    Ovix_CANFD_Data frame;
    frame.errorMarker = record.error;
    // For a status entry the driver leaves these two as an earlier frame set them.
    if (!frame.isError()) {
        frame.idWord = record.id;
        frame.flags = record.flags;
    }
    frame.setBytes({record.data, std::min<std::size_t>(record.length, kMaxLength)});
    frame.timeStamp = record.timestamp;
    return frame;
}

Ovix_CANFD_Data Ovix_CANFD_Data::fromTransmitted(const Ovix_CANFD_Transmit_Data& record)
{
    Ovix_CANFD_Data frame;
    frame.idWord = record.id;
    frame.channel = record.channel;
    frame.flags = record.flags;
    frame.setBytes({record.data, std::min<std::size_t>(record.length, kMaxLength)});
    return frame;
}

std::uint64_t microsecondsOf(const Ovix_CANFD_Data& frame)
{
    if (frame.receiveTime.seconds != ReceiveTime::kStampIsTime)
        return frame.timeStamp;
    // Replayed times lie before 1970. The product wraps like the signed one, so differences stay true.
    constexpr std::uint64_t kMicrosecondsPerMillisecond = 1000;
    return frame.timeStamp * kMicrosecondsPerMillisecond;
}

double millisecondsBetween(const Ovix_CANFD_Data& earlier, const Ovix_CANFD_Data& later)
{
    const auto stampGap = static_cast<double>(static_cast<std::int64_t>(later.timeStamp - earlier.timeStamp));
    const bool stampIsTime = later.receiveTime.seconds == ReceiveTime::kStampIsTime;
    if (stampIsTime != (earlier.receiveTime.seconds == ReceiveTime::kStampIsTime))
        return 0;
    if (stampIsTime)
        return stampGap;
    // The adapter stamps only what it receives.
    if (later.isSent() && later.receiveTime.seconds != ReceiveTime::kNoTime)
        return static_cast<double>(later.receiveTime.epochMilliseconds() - earlier.receiveTime.epochMilliseconds());
    return stampGap / 1000.0;
}
