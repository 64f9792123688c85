#include "tarvelon/send/engine/filesender.h"

#include "common/pacer.h"
#include "tarvelon/logs/logreader.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/engine/transmitter.h"

#include <QFile>

using namespace std::chrono_literals;

namespace {

/// Only the text logs wait after each pass; every log keeps the gaps of its own stamps.
std::chrono::milliseconds pauseAfterPass(LogFormat format)
{
    return format == LogFormat::Blf ? 0ms : 100ms;
}

SendResult sendPass(SendChannel& channel, const std::stop_token& stop, LogReader& reader, quint32 sendType,
                    std::uint64_t& framesSent)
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
        if (!pacer.wait(first ? 0us : gap))
            return SendEnded;
        Ovix_CANFD_Transmit_Data record = recordOf(entry.frame);
        record.sendType = sendType;
        if (!transmitter.send(record))
            return SendFailed;
        ++framesSent;
    }
    return status == ReadStatus::BadRow ? SendFileMalformed : SendEnded;
}

SendResult sendLog(SendChannel& channel, const std::stop_token& stop, LogReader& reader, LogFormat format,
                   const FileSendParam& param)
{
    // A file that cannot be sent is reported even when no pass is asked for.
    for (qint32 pass = 0; pass == 0 || pass < param.sendTimes; ++pass) {
        if (const OpenStatus status = reader.open(); status != OpenStatus::Opened)
            return status == OpenStatus::BadHeader ? SendFileMalformed : SendFailed;
        if (param.sendTimes <= 0)
            break;
        std::uint64_t framesSent = 0;
        const SendResult result = sendPass(channel, stop, reader, param.sendType, framesSent);
        // Passes over a log without a frame would only end like a send that succeeded.
        if (result == SendEnded && framesSent == 0 && !stop.stop_requested())
            return SendNoFrames;
        if (result != SendEnded || !sleepFor(stop, pauseAfterPass(format)))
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
                          const FileSendParam& param, std::uint64_t& unreadableLines)
{
    const std::optional<LogFormat> format = logFormatOf(path);
    if (!format)
        return sendRawData(channel, stop, path, param);
    const auto reader = LogReader::create(path);
    const SendResult result = sendLog(channel, stop, *reader, *format, param);
    unreadableLines = reader->unreadableLines();
    return result;
}
