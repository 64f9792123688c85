#include "tarvelon/core/controllerstatus.h"
#include "tarvelon/core/identifierfilter.h"
#include "tarvelon/core/identifiernames.h"
#include "testing/qtkit/qtkit.h"

#include <QDateTime>

TEST(Frame, TakesNoStaleBytesFromTheReceiveBuffer)
{
    Ovix_CANFD_Receive_Data record{0x123 | ovix::ExtendedBit, 3, 0, 5, ovix::KindFd, {}, 77};
    std::ranges::fill(record.data, 0xAA);
    const auto frame = Ovix_CANFD_Data::fromReceived(record);
    EXPECT_EQ(frame.id(), 0x123u);
    EXPECT_TRUE(frame.isExtended());
    EXPECT_EQ(frame.timeStamp, 77u);
    EXPECT_EQ(frame.data, (std::array<std::uint8_t, 64>{0xAA, 0xAA, 0xAA}));

    record.error = 1;
    record.length = 200;
    const auto status = Ovix_CANFD_Data::fromReceived(record);
    EXPECT_EQ(status.idWord, 0u);
    EXPECT_EQ(status.flags, 0);
    EXPECT_EQ(status.length, 64);
}

TEST(Frame, BusBits)
{
    EXPECT_EQ(busBits(0x123, 8), 121u);
    EXPECT_EQ(busBits(ovix::ExtendedBit, 8), 139u);
    EXPECT_EQ(busBits(ovix::ExtendedBit, 64), 587u);
}

TEST(Frame, ClockTextIsPadded)
{
    const QDateTime time(QDate(2024, 5, 6), QTime(12, 0, 3, 50));
    EXPECT_EQ(ReceiveTime::fromEpochMilliseconds(time.toMSecsSinceEpoch()).clockText(), "12:00:03.050");
}

TEST(Frame, GapsAreReadOnTheClockThatTheFrameCarries)
{
    Ovix_CANFD_Data earlier{.timeStamp = 5000, .receiveTime = {2000, 990}};
    Ovix_CANFD_Data later{.timeStamp = 15000, .receiveTime = {2001, 15}};
    EXPECT_EQ(millisecondsBetween(earlier, later), 10.0);
    EXPECT_EQ(millisecondsBetween(later, earlier), -10.0);
    earlier.flags = later.flags = ovix::SentFlag;
    EXPECT_EQ(millisecondsBetween(earlier, later), 25.0);
    later.receiveTime = {ReceiveTime::kStampIsTime};
    EXPECT_EQ(millisecondsBetween(earlier, later), 0.0);
    EXPECT_EQ(millisecondsBetween(later, earlier), 0.0);
    earlier.receiveTime = later.receiveTime;
    EXPECT_EQ(millisecondsBetween(earlier, later), 10000.0);
}

TEST(Frame, AReplayedTimeBecomesMicrosecondsThatRunOnPastMidnight)
{
    constexpr std::int64_t kDay = 86'400'000;
    EXPECT_EQ(microsecondsOf({.timeStamp = 3 * kDay + 10}), 3 * kDay + 10u);
    const auto replayed = [](std::int64_t milliseconds) {
        return microsecondsOf({.timeStamp = std::uint64_t(milliseconds), .receiveTime = {ReceiveTime::kStampIsTime}});
    };
    for (const std::int64_t midnight : {20'000 * kDay, -25'567 * kDay}) {
        EXPECT_EQ(replayed(midnight + 10) - replayed(midnight - 10), 20'000u) << midnight;
        EXPECT_EQ(replayed(midnight + kDay) - replayed(midnight), 1000u * kDay) << midnight;
    }
    EXPECT_EQ(replayed(20'000 * kDay), 20'000u * kDay * 1000);
}

TEST(IdentifierFilter, BoundsBelongToTheRangeAndFlagBitsDoNot)
{
    const IdentifierFilter pass{IdentifierFilter::PassListed, {{0x310, 0x37F}, {9, 1}}};
    const IdentifierFilter drop{IdentifierFilter::DropListed, pass.ranges};
    for (const std::uint32_t inside : {0x310u, 0x37Fu, 0x310u | ovix::ExtendedBit})
        EXPECT_TRUE(pass.passesIdentifierFilter(inside) && !drop.passesIdentifierFilter(inside)) << inside;
    for (const std::uint32_t outside : {0x30Fu, 0x380u, 5u})
        EXPECT_TRUE(!pass.passesIdentifierFilter(outside) && drop.passesIdentifierFilter(outside)) << outside;
    EXPECT_FALSE(IdentifierFilter({IdentifierFilter::PassListed, {}}).passesIdentifierFilter(1));
    EXPECT_TRUE(IdentifierFilter({IdentifierFilter::Off, pass.ranges}).passesIdentifierFilter(1));
}

TEST(IdentifierLabel, NameMayHoldColons)
{
    const auto label = IdentifierLabel::find({{7, "a:b:00FF0000"}}, 7);
    EXPECT_EQ(label.name, "a:b");
    EXPECT_EQ(label.toMapValue(), "a:b:ffff0000");
    EXPECT_EQ(IdentifierLabel::find({}, 7).argb, IdentifierLabel::kBlack);
}

TEST(ControllerStatus, TextsOfBothLayouts)
{
    using enum StatusLayout;
    const struct {
        StatusLayout layout;
        std::array<std::uint8_t, 8> data;
        QString text;
    } cases[] = {
        {Usb,
         {0, 0, 0, 8, 0, 0, 0, 0x43},
         "REC:0,TEC:8;LEC:Response error;EP:Negative error;EW:Error warning;BO:On line"},
        {Usb, {0, 0, 200, 1, 0, 0, 0, 0xA7}, "REC:200,TEC:1;;EP:Wrong activity;EW:No warning;BO:Off line"},
        {Network, {0xE2, 6, 0, 3, 4}, "REC:3,TEC:4;LEC:CRC error;EP:Wrong activity;EW:Error warning;BO:No warning"},
        {Network, {0xE3, 7}, "REC:0,TEC:0;LEC:No error Type;EP:Negative error;EW:No warning;BO:No warning"},
        {Network, {0xE4, 9}, "REC:0,TEC:0;LEC:;EP:Wrong activity;EW:No warning;BO:Off line"},
        {Network, {0x10, 1}, "REC:0,TEC:0;LEC:Bit stuffing error;EP:"},
    };
    for (const auto& [layout, data, text] : cases) {
        EXPECT_EQ(ControllerStatus::decode(data, layout).tableText(), text);
        EXPECT_EQ(errorFrameText(data, layout), QString(text).replace(',', ' '));
    }
}
