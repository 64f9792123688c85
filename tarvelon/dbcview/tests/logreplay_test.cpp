#include "tarvelon/dbcview/receive/logreplay.h"
#include "testing/qtkit/qtkit.h"

using namespace std::chrono_literals;

namespace {

/// Replays the log to its end and gives the frames that became due.
std::vector<Ovix_CANFD_Data> replay(const QString& path, const QSet<uint32_t>& shownIds)
{
    LogReplay replay(path, shownIds, false);
    EXPECT_TRUE(testkit::waitFor([&] { return replay.state() != LogReplay::State::Reading; }));
    EXPECT_EQ(replay.state(), LogReplay::State::Ended);
    return replay.takeDueFrames();
}

} // namespace

TEST(LogReplay, AddsUpRelativeAscTimesAndReadsACanFdLineWithoutDataAsAClassicRemoteFrame)
{
    const QString path = testkit::writeFile(
        "relative.asc",
        "date Mon Jan 05 9:0:0 AM 2026\nbase hex  timestamps relative\ninternal events logged\n// version 9.0.0\n"
        "   0.250000 Start of measurement\n"
        "   0.100000 1  123             Rx   d 2 01 02\n"
        "   0.150000 1  Statistic: D 0 R 0 XD 0 XR 0 E 0 O 0 B 0.00%\n"
        "   0.150000 1  124             Rx   d 1 05\n"
        "   0.100000 1  123             Rx   d 2 03 04\n"
        "   0.200000 CANFD   1 Rx     50005x                                0 1 5 0 140000 73 200050 7a60 46500250\n"
        "End TriggerBlock\n");
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Ovix_CANFD_Data> frames = replay(path, {0x123, 0x50005 | ovix::ExtendedBit});
    // Each frame is shown at once and followed by the gap before it: 400 ms, then 200 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 600ms);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].timeStamp, 350u);
    EXPECT_EQ(frames[1].timeStamp, 750u);
    EXPECT_EQ(frames[2].timeStamp, 950u);
    EXPECT_EQ(frames[2].idWord, 0x60050005u);
    EXPECT_EQ(frames[2].kind(), ovix::KindClassic);
    EXPECT_EQ(frames[2].length, 5);
}
