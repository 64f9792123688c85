#include "tarvelon/j1939obd/transmit/j1939sendrow.h"

#include "common/hextext.h"
#include "tarvelon/core/j1939.h"
#include "tarvelon/j1939obd/transmit/datatext.h"

namespace {

ovix::FrameKind kindOf(const QString& protocol)
{
    return protocol == "CAN" ? ovix::KindClassic : protocol == "CANFD" ? ovix::KindFd : ovix::KindFdBrs;
}

} // namespace

std::optional<J1939SendRow::Message> J1939SendRow::message(QRegularExpression::PatternOptions options) const
{
    const auto match = QRegularExpression(R"(ID:([0-9A-Fa-f]+).*?Len:(\d+))", options).match(texts[FrameInformation]);
    bool isNumber = false;
    const int length = match.captured(2).toInt(&isNumber);
    if (!isNumber || length > j1939::maxPayloadSize(kindOf(texts[Protocol]) != ovix::KindClassic))
        return std::nullopt;
    return Message{match.captured(1), length};
}

std::optional<J1939SendItem> J1939SendRow::sendItem(quint8 channel) const
{
    const std::optional<Message> said = message();
    const std::optional<quint32> identifier = said ? text::parseHex(said->idText) : std::nullopt;
    if (checkState == Qt::Unchecked || !identifier)
        return std::nullopt;

    // A row keeps the language in which it was made.
    const auto mentions = [this](const char* english, const char* chinese) {
        return texts[FrameInformation].contains(english) || texts[FrameInformation].contains(chinese);
    };
    return J1939SendItem{.identifier = *identifier,
                         .data = datatext::bytes(texts[Data]),
                         .length = quint32(said->length),
                         .kind = kindOf(texts[Protocol]),
                         .count = texts[Count].toUInt(),
                         .interval = texts[Interval].toUInt(),
                         .extended = mentions("Extended Frame", "扩展帧"),
                         .remote = mentions("Remote Frame", "远程帧"),
                         .channel = channel};
}
