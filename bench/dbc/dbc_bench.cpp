// Loading and decoding as the windows do them, against canmatrix on the same file and frames.
#include "bench/kit/benchkit.h"
#include "common/dbcdatabase.h"
#include "testing/dbc/dbckit.h"
#include "testing/kit/sandbox.h"

#include <sstream>

namespace {

constexpr char kPath[] = "generated.dbc";
constexpr int kMessages = 200;
constexpr int kSignalsPerMessage = 10;
constexpr int kFramesPerMessage = 25;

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

    double theirSeconds = 0;
    double theirRate = 0;
    std::istringstream(testkit::runCanmatrix("speed", dbc, kPath)) >> theirSeconds >> theirRate;

    const bench::Stopwatch stopwatch;
    const DbcDatabasePtr database = DbcDatabase::load(kPath);
    const double seconds = stopwatch.seconds();
    if (!database)
        return 1;
    const double rate = valuesPerSecond(*database, dbc);

    bench::report("dbc.file.size", dbc.text.size() / 1e3, "kB");
    bench::report("dbc.parse.time", seconds * 1e3, "ms");
    bench::report("dbc.parse.ratio", theirSeconds / seconds, "x");
    bench::report("dbc.decode.rate", rate, "values/s");
    bench::report("dbc.decode.ratio", rate / theirRate, "x");
}
