#include "tarvelon/send/engine/filesender.h"

#include "common/pacer.h"
#include "tarvelon/logs/logreader.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/engine/transmitter.h"

#include <QFile>

using namespace std::chrono_literals;

namespace {

struct LogTiming {
    std::chrono::microseconds shortestGap;
    std::chrono::microseconds pauseAfterPass;
};

LogTiming timingOf(LogFormat format)
{
    return format == LogFormat::Blf ? LogTiming{1ms, 0ms} : LogTiming{0ms, 100ms};
}

SendResult sendPass(SendChannel& channel, const std::stop_token& stop, LogReader& reader, const LogTiming& timing,
                    quint32 sendType)
{
    Transmitter transmitter(channel);
    Pacer pacer(stop);
    GapTimer gaps;
    LogEntry entry;
    ReadStatus status;
    for (bool first = true; (status = reader.next(entry)) == ReadStatus::Frame; first = false) {
        const auto gap = gaps.gapBefore(entry.time);
        if (first)
            pacer.restart();
        if (!pacer.wait(first ? 0us : std::max(gap, timing.shortestGap)))
            return SendEnded;
        Ovix_CANFD_Transmit_Data record = recordOf(entry.frame);
        record.sendType = sendType;
        if (!transmitter.send(record))
            return SendFailed;
    }
    return status == ReadStatus::BadRow ? SendFileMalformed : SendEnded;
}

SendResult sendLog(SendChannel& channel, const std::stop_token& stop, const QString& path, LogFormat format,
                   const FileSendParam& param)
{
    const LogTiming timing = timingOf(format);
    const auto reader = LogReader::create(path);
    // A file that cannot be sent is reported even when no pass is asked for.
    for (qint32 pass = 0; pass == 0 || pass < param.sendTimes; ++pass) {
        if (const OpenStatus status = reader->open(); status != OpenStatus::Opened)
            return status == OpenStatus::BadHeader ? SendFileMalformed : SendFailed;
        if (param.sendTimes <= 0)
            break;
        const SendResult result = sendPass(channel, stop, *reader, timing, param.sendType);
        if (result != SendEnded || !sleepFor(stop, timing.pauseAfterPass))
            return result;
    }
    return SendEnded;
}

SendResult sendRawData(SendChannel& channel, const std::stop_token& stop, const QString& path,
                       const FileSendParam& param)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SendFailed;

    Pacer pacer(stop);
    while (!stop.stop_requested()) {
        Ovix_CANFD_Transmit_Data record{.id = identifierWord(param.id, param.frameType, false),
                                        .flags = quint8(kindOfProtocolIndex(param.protocol)),
                                        .sendType = quint32(param.sendType)};
        const qint64 length = file.read(reinterpret_cast<char*>(record.data), maxDataLength(param.protocol));
        if (length <= 0)
            return length == 0 ? SendEnded : SendFailed;
        record.length = quint8(length);
        if (!Transmitter(channel, {.display = channel.showsSentFrames(), .mergeWindow = false}).send(record))
            return SendFailed;
        pacer.wait(std::chrono::milliseconds(std::max(param.sendInterval, 0)));
    }
    return SendEnded;
}

} // namespace

SendResult fileSendThread(SendChannel& channel, const std::stop_token& stop, const QString& path,
                          const FileSendParam& param)
{
    const std::optional<LogFormat> format = logFormatOf(path);
    return format ? sendLog(channel, stop, path, *format, param) : sendRawData(channel, stop, path, param);
}
