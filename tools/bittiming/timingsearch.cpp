#include "tools/bittiming/timingsearch.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kBatchSize = 50'000;
constexpr int kPrescalerShift = 16;
constexpr int kTseg1Shift = 8;

double preferredSamplePoint(double bitRate)
{
    if (bitRate < 500'000)
        return 87.5;
    return bitRate < 800'000 ? 80 : 75;
}

std::uint32_t registerWord(const BusPhase& phase, std::uint32_t sjw, std::uint32_t prescaler, std::uint32_t tseg1,
                           std::uint32_t tseg2)
{
    return sjw << phase.sjwShift | prescaler << kPrescalerShift | tseg1 << kTseg1Shift | tseg2 << phase.tseg2Shift;
}

} // namespace

void searchTimings(const BusPhase& phase, const TimingParam& param, const std::stop_token& stop,
                   const std::function<void(TimingResults)>& deliver)
{
    const double clock = param.clockMHz * 1e6;
    const double wanted = param.bitRateKbps * 1000;
    const double tolerance = param.tolerancePercent / 100.0;

    std::vector<TimingResults> plainBatches;
    for (int tseg1 = 0; tseg1 <= phase.maxTseg1 && !stop.stop_requested(); ++tseg1) {
        for (int tseg2 = 2 * param.sjw; tseg2 <= std::min(tseg1, phase.maxTseg2); ++tseg2) {
            const int quanta = tseg1 + tseg2 + 3;
            const double samplePoint = double(tseg1 + 2) / quanta * 100;
            for (int prescaler = 0; prescaler <= phase.maxPrescaler; ++prescaler) {
                const double actual = clock / ((prescaler + 1) * quanta);
                const double error = (actual - wanted) / wanted;
                if (!(std::abs(error) <= tolerance))
                    continue;

                const bool preferred = error == 0 && qFuzzyCompare(samplePoint, preferredSamplePoint(wanted));
                const std::uint32_t word = registerWord(phase, param.sjw, prescaler, tseg1, tseg2);
                const TimingResult result{word, tseg1, tseg2, prescaler, samplePoint, actual, error, preferred};
                if (preferred) {
                    deliver({result});
                    continue;
                }
                if (plainBatches.empty() || plainBatches.back().size() == kBatchSize)
                    plainBatches.emplace_back().reserve(kBatchSize);
                plainBatches.back().push_back(result);
            }
        }
    }
    for (TimingResults& batch : plainBatches) {
        if (!stop.stop_requested())
            deliver(std::move(batch));
    }
}
