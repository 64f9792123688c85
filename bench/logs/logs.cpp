// Our rates of writing and reading logs, against python-can's on the same frames.

#include "bench/kit/benchkit.h"
#include "tarvelon/logs/logwriter.h"
#include "testing/logkit/logkit.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <stdexcept>
#include <zlib.h>

namespace {

constexpr std::size_t kFrameCount = 200'000;

void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

void report(const QString& name, double value, const char* unit)
{
    bench::report(qPrintable("logs." + name), value, unit);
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

void compare(const QString& name, double ours, double theirs, const char* figure = "ratio")
{
    report(name, ours, "frames/s");
    report(name + '.' + figure, ours / theirs, "x");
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
    const double blfRate = writeRate(blf, frames);
    compare("blf.write", blfRate, zlibRate(blf), "limit");
    compare("blf.read", readRate(blf), testkit::runPythonCan({"read", blf}).trimmed().toDouble());

    for (const QString format : {"asc", "csv"}) {
        const QByteArrayList theirs = testkit::runPythonCan({"time", blf, "theirs." + format}).trimmed().split(' ');
        compare(format + ".write", writeRate("ours." + format, frames), theirs.at(0).toDouble());
        compare(format + ".read", readRate("ours." + format), theirs.at(1).toDouble());
    }
}
