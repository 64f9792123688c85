// Our rates of writing and reading logs, against python-can's on the same frames.

#include "bench/kit/benchkit.h"
#include "tarvelon/logs/logwriter.h"
#include "testing/logkit/logkit.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>
#include <zlib.h>

namespace {

constexpr std::size_t kFrameCount = 200'000;
/// Each side of a ratio is timed so often, and its median taken, so that one stall on either side cannot sway it.
constexpr int kTimings = 3;

void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

void report(const QString& name, double value, const char* unit, std::optional<bench::Target> target = {})
{
    bench::report(qPrintable("logs." + name), value, unit, target);
}

double writeRate(const QString& path, FrameSpan frames)
{
    const bench::Stopwatch watch;
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered), "cannot open a log");
    const auto writer = LogWriter::create(*logFormatOf(path), file, LogDialect::Recording, {});
    require(writer->begin(QDateTime::currentDateTime()) && writer->write(frames) && writer->finish(), "cannot write");
    file.close();
    return frames.size() / watch.seconds();
}

double readRate(const QString& path)
{
    const bench::Stopwatch watch;
    const auto reader = LogReader::create(path);
    require(reader->open() == OpenStatus::Opened, "cannot open a log");
    std::size_t count = 0;
    for (LogEntry entry; reader->next(entry) == ReadStatus::Frame;)
        ++count;
    require(count == kFrameCount, "frames are missing");
    return count / watch.seconds();
}

/// The frames a second that zlib alone allows: it packs the contents of the file's containers once more.
double zlibRate(const QString& path)
{
    constexpr int kFileHeaderSize = 144, containerHeaderSize = 32, sizeOffset = 8, unpackedSizeOffset = 24, level = 6;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    double seconds = 0;
    for (int offset = kFileHeaderSize; offset < bytes.size();) {
        const auto* container = reinterpret_cast<const Bytef*>(bytes.constData() + offset);
        const auto size = qFromLittleEndian<quint32>(container + sizeOffset);
        uLongf plainSize = qFromLittleEndian<quint32>(container + unpackedSizeOffset);
        uLongf packedSize = compressBound(plainSize);
        std::vector<Bytef> plain(plainSize), packed(packedSize);
        require(uncompress(plain.data(), &plainSize, container + containerHeaderSize, size - containerHeaderSize) ==
                    Z_OK,
                "damaged container");
        const bench::Stopwatch watch;
        compress2(packed.data(), &packedSize, plain.data(), plainSize, level);
        seconds += watch.seconds();
        offset += size + size % 4;
    }
    return kFrameCount / seconds;
}

void compare(const QString& name, double ours, double theirs, bench::Target target, const char* figure = "ratio")
{
    report(name, ours, "frames/s");
    report(name + '.' + figure, ours / theirs, "x", target);
}

/// python-can's rates of writing the log of that format from the BLF file, and of reading it back.
std::pair<double, double> theirRates(const QString& blf, const QString& format)
{
    std::vector<double> writes, reads;
    for (int timing = 0; timing < kTimings; ++timing) {
        const QByteArrayList rates = testkit::runPythonCan({"time", blf, "theirs." + format}).trimmed().split(' ');
        require(rates.size() == 2, "python-can gave no rates");
        writes.push_back(rates[0].toDouble());
        reads.push_back(rates[1].toDouble());
    }
    return {bench::median(writes), bench::median(reads)};
}

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    auto frames = testkit::mixedFrames(kFrameCount);
    // python-can cannot read an ASC line of an empty CAN FD frame.
    for (Ovix_CANFD_Data& frame : frames) {
        if (frame.kind() != ovix::KindClassic && frame.length == 0)
            frame.length = 1;
    }

    const QString blf = "ours.blf";
    bench::measure("logs.blf", [&] {
        const double blfRate = bench::medianOf(kTimings, [&] { return writeRate(blf, frames); });
        compare("blf.write", blfRate, bench::medianOf(kTimings, [&] { return zlibRate(blf); }), bench::atLeast(0.6),
                "limit");
        compare("blf.read", bench::medianOf(kTimings, [&] { return readRate(blf); }),
                bench::medianOf(kTimings,
                                [&] {
                                    return testkit::runPythonCan({"read", blf}).trimmed().toDouble();
                                }),
                bench::atLeast(4));
    });

    for (const auto& [format, writeTarget, readTarget] : {std::tuple{QString("asc"), 5.0, 5.0}, {"csv", 2.0, 2.0}}) {
        bench::measure(qPrintable("logs." + format), [&] {
            const QString ours = "ours." + format;
            const auto [theirWrite, theirRead] = theirRates(blf, format);
            compare(format + ".write", bench::medianOf(kTimings, [&] { return writeRate(ours, frames); }), theirWrite,
                    bench::atLeast(writeTarget));
            compare(format + ".read", bench::medianOf(kTimings, [&] { return readRate(ours); }), theirRead,
                    bench::atLeast(readTarget));
        });
    }
    return bench::exitStatus();
}
