#include "grelmar/tiles/curve/curvedecoder.h"
#include "grelmar/tiles/tests/tilefixture.h"

void PrintTo(const CurveValue& value, std::ostream* out)
{
    *out << "curve " << value.curve << " +" << value.delta << " us: " << value.value;
}

namespace {

using Values = std::vector<CurveValue>;

class CurveDecoding : public testing::Test
{
protected:
    static constexpr int kMarker = 99;

    CurveDecoding()
    {
        decoder.setDatabase(loadTestDatabase());
        decoder.addCurve(kMarker, kGearbox, "Level");
        QObject::connect(&decoder, &CurveDecoder::valuesDecoded,
                         [this](const Values& batch) { received.insert(received.end(), batch.begin(), batch.end()); });
    }

    /// Everything that the frames give: a marker frame behind them shows when they are through.
    Values decode(const std::vector<CANFD_Frame>& frames)
    {
        for (const CANFD_Frame& each : frames)
            decoder.enqueueFrame(each);
        decoder.enqueueFrame(frame(kGearbox, ++markerStamp, {}));
        if (testkit::waitFor([this] { return !received.empty() && received.back().curve == kMarker; }))
            received.pop_back();
        else
            ADD_FAILURE() << "the marker was not decoded";
        return std::exchange(received, {});
    }

    CurveDecoder decoder;
    Values received;
    quint64 markerStamp = 0;
};

TEST_F(CurveDecoding, DeltasFollowTheCurvesOwnStamps)
{
    decoder.addCurve(0, kEngine, "Speed");
    EXPECT_EQ(decode({frame(kEngine, 1000000, {1}), frame(0x555, 1400000, {9}), frame(kEngine, 1500000, {2}),
                      frame(kEngine, 1500000, {9}),    // equal stamp
                      frame(kEngine, 6001500000, {3}), // beyond 32 bits
                      frame(kEngine, 500, {4}),        // restarted clock
                      frame(kEngine, 90000000500, {5}), frame(kEngine, 90005000500, {6})}),
              (Values{{0, 0, 1}, {0, 500000, 2}, {0, 6000000000, 3}, {0, 1, 4}, {0, 90000000000, 5}, {0, 5000000, 6}}));
}

TEST_F(CurveDecoding, AReplayedLogDatedBefore1970RunsOnAcrossMidnight)
{
    // The analyser sends a replayed frame's time as microseconds since 1970, wrapped to 64 bits before it.
    constexpr qint64 kMidnightOf1900 = -25'567LL * 86'400 * 1'000'000;
    const auto at = [](qint64 microseconds, uint8_t value) {
        return frame(kEngine, static_cast<quint64>(kMidnightOf1900 + microseconds), {value});
    };
    decoder.addCurve(0, kEngine, "Speed");
    EXPECT_EQ(decode({at(-1'500'000, 1), at(-500'000, 2), at(500'000, 3), at(86'400'000'000, 4)}),
              (Values{{0, 0, 1}, {0, 1'000'000, 2}, {0, 1'000'000, 3}, {0, 86'399'500'000, 4}}));
}

TEST_F(CurveDecoding, FramesThatDoNotCarryTheSignalGiveNothing)
{
    decoder.addCurve(0, kMultiplexed, "Fine");
    const auto carrier = [](quint64 stamp, uint8_t flags = 0, uint8_t length = 8) {
        CANFD_Frame result = frame(kMultiplexed, stamp, {1, 0x15, 0xCD, 0x5B, 0x07}); // 123456789
        result.flags = flags;
        result.length = length;
        return result;
    };
    EXPECT_EQ(decode({carrier(10), frame(kMultiplexed, 20, {0, 5}), carrier(30, 0x40), carrier(40, 0, 4),
                      carrier(50, 0xC0), carrier(60, 0, 255)}),
              (Values{{0, 0, 1.234568F}, {0, 40, 1.234568F}, {0, 10, 1.234568F}}));
}

TEST_F(CurveDecoding, CurvesFindTheirSignalsAgainInANewDatabase)
{
    decoder.addCurve(0, kEngine, "Speed");
    decoder.addCurve(1, kEngine, "Heat");
    EXPECT_EQ(decode({frame(kEngine, 10, {3, 50})}), (Values{{0, 0, 3}, {1, 0, 10}}));

    DBC::Network network = loadTestDatabase()->network();
    network.messages[kEngine].signals.erase("Heat");
    network.messages[kEngine].signals["Speed"].factor = 10;
    decoder.setDatabase(std::make_shared<DbcDatabase>(network));
    EXPECT_EQ(decode({frame(kEngine, 30, {3, 50})}), (Values{{0, 20, 30}}));
}

TEST_F(CurveDecoding, RestartAndRemovalDropWhatIsOnItsWay)
{
    decoder.addCurve(0, kEngine, "Speed");
    decoder.addCurve(1, kEngine, "Heat");
    for (quint64 stamp = 1; stamp <= 5000; ++stamp)
        decoder.enqueueFrame(frame(kEngine, stamp, {9}));
    decoder.restart();
    decoder.enqueueFrame(frame(kEngine, 7000, {1}));
    decoder.removeCurve(1);
    EXPECT_EQ(decode({}), (Values{{0, 0, 1}}));
}

TEST_F(CurveDecoding, ABurstArrivesWholeAndInOrder)
{
    decoder.addCurve(0, kEngine, "Speed");
    std::vector<CANFD_Frame> frames;
    Values expected;
    for (int i = 0; i < 50000; ++i) {
        frames.push_back(frame(kEngine, 100 + 50 * i, {static_cast<uint8_t>(i)}));
        expected.push_back({0, i == 0 ? 0 : 50, static_cast<float>(i % 256)});
    }
    EXPECT_TRUE(decode(frames) == expected);
}

} // namespace
