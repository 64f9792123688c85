#include "tarvelon/channel/table/rowformatter.h"

#include "common/hextext.h"

QString RowFormatter::directionText(bool sent)
{
    return sent ? tr("Tx") : tr("Rx");
}

QString RowFormatter::kindText(ovix::FrameKind kind)
{
    switch (kind) {
    case ovix::KindClassic:
        return QStringLiteral("CAN");
    case ovix::KindFd:
        return QStringLiteral("CANFD");
    case ovix::KindFdBrs:
        return tr("FD BRS");
    }
    return {};
}

QString RowFormatter::formatText(bool remote)
{
    return remote ? tr("Remote frame") : tr("Data frame");
}

QString RowFormatter::typeText(bool extended)
{
    return extended ? tr("Extend frame") : tr("Standard frame");
}

TableRow RowFormatter::fillScrollRow(const Ovix_CANFD_Data& frame, int number) const
{
    if (frame.isError())
        return fillErrorRow(frame, number);
    TableRow row = frameRow(frame, number);
    row.texts[column::Length] = QString::number(frame.length).rightJustified(2, '0');
    row.texts[column::Data] = dataText(frame.bytes(), dataFormat);
    return row;
}

TableRow RowFormatter::fillClassifiedRow(const ClassifiedEntry& entry, int number) const
{
    TableRow row = frameRow(entry.lastFrame, number);
    row.texts[column::Count] = QString::number(entry.count);
    row.texts[column::Period] = QString::number(entry.period(), 'f', 3);
    row.texts[column::Length] = QString::number(entry.lastFrame.length);
    row.argb = IdentifierLabel::kBlack; // Red means a changed byte here.
    return row;
}

TableRow RowFormatter::frameRow(const Ovix_CANFD_Data& frame, int number) const
{
    const IdentifierLabel label = IdentifierLabel::find(names, frame.id());
    TableRow row{.argb = label.argb};
    row.texts[column::Num] = QString::number(number);
    row.texts[column::Direction] = directionText(frame.isSent());
    row.texts[column::Time] = timeText(frame);
    row.texts[column::Name] = label.name;
    row.texts[column::Id] = "0x" + text::hex(frame.id(), 8);
    row.texts[column::CanType] = kindText(frame.kind());
    row.texts[column::Format] = formatText(frame.isRemote());
    row.texts[column::Type] = typeText(frame.isExtended());
    if (withChannel)
        row.texts[column::Channel] = QString::number(frame.channel);
    return row;
}

TableRow RowFormatter::fillErrorRow(const Ovix_CANFD_Data& frame, int number) const
{
    TableRow row;
    row.texts[column::Num] = QString::number(number);
    row.texts[column::Time] = timeMode == TimeOfDay ? timeText(frame) : QString::number(frame.timeStamp);
    row.texts[column::Name] = tr("Error frame");
    row.texts[column::Data] = ControllerStatus::decode(frame.data, statusLayout).tableText();
    return row;
}

QString RowFormatter::timeText(const Ovix_CANFD_Data& frame) const
{
    const bool stampIsTime = frame.receiveTime.seconds == ReceiveTime::kStampIsTime;
    if (timeMode != TimeOfDay)
        return stampIsTime || frame.timeStamp == 0 ? QString() : QString::number(frame.timeStamp);
    if (frame.receiveTime.seconds == ReceiveTime::kNoTime)
        return QStringLiteral("0000000");
    if (stampIsTime)
        return ReceiveTime::fromEpochMilliseconds(static_cast<std::int64_t>(frame.timeStamp)).clockText();
    return frame.receiveTime.clockText();
}
