// Loading and decoding as the windows do them, against canmatrix on the same file and frames.
#include "bench/kit/benchkit.h"
#include "common/dbcdatabase.h"
#include "testing/dbc/dbckit.h"
#include "testing/kit/sandbox.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr char kPath[] = "generated.dbc";
constexpr int kMessages = 200;
constexpr int kSignalsPerMessage = 10;
constexpr int kFramesPerMessage = 25;
/// Each side of a ratio is timed so often, and its median taken, so that one stall on either side cannot sway it.
constexpr int kTimings = 3;

double valuesPerSecond(const DbcDatabase& database, const testkit::GeneratedDbc& dbc)
{
    const bench::Stopwatch stopwatch;
    double values = 0;
    while (stopwatch.seconds() < 1) {
        for (const auto& frame : dbc.frames) {
            const DbcMessage* message = database.findMessage(DbcDatabase::frameIdOf(frame.id));
            for (const DBC::Signal* signal : message->signalList())
                values += message->decode(*signal, frame.payload).has_value();
        }
    }
    return values / stopwatch.seconds();
}

} // namespace

int main(int, char** argv)
{
    const testkit::Sandbox sandbox(argv);
    const auto dbc = testkit::generateDbc(kMessages, kSignalsPerMessage, kFramesPerMessage);

    bench::measure("dbc", [&] {
        std::vector<double> theirSeconds, theirRates;
        for (int timing = 0; timing < kTimings; ++timing) {
            double seconds = 0;
            double rate = 0;
            if (!(std::istringstream(testkit::runCanmatrix("speed", dbc, kPath)) >> seconds >> rate))
                throw std::runtime_error("canmatrix gave no timing");
            theirSeconds.push_back(seconds);
            theirRates.push_back(rate);
        }

        DbcDatabasePtr database;
        const double seconds = bench::medianOf(kTimings, [&] {
            const bench::Stopwatch stopwatch;
            database = DbcDatabase::load(kPath);
            return stopwatch.seconds();
        });
        if (!database)
            throw std::runtime_error("the database was not loaded");
        const double rate = bench::medianOf(kTimings, [&] { return valuesPerSecond(*database, dbc); });

        bench::report("dbc.file.size", double(dbc.text.size()) / 1e3, "kB");
        bench::report("dbc.parse.time", seconds * 1e3, "ms");
        bench::report("dbc.parse.ratio", bench::median(theirSeconds) / seconds, "x", bench::atLeast(3));
        bench::report("dbc.decode.rate", rate, "values/s");
        bench::report("dbc.decode.ratio", rate / bench::median(theirRates), "x", bench::atLeast(30));
    });
    return bench::exitStatus();
}
