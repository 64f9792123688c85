#include "tarvelon/logs/savebuffer.h"

#include "platform/os/files.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/writing/csvwriter.h"
#include "tarvelon/logs/writing/frametime.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

namespace {

std::optional<LogFormat> formatOfSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.size() == 3 ? logFormatOf(suffix) : std::nullopt;
}

/// A failure is named at the program's end until the user has answered its box (CompletingFiles::answered()).
template <class Fill>
SaveStatus saveWhole(const SaveHold& hold, Fill fill)
{
    QSaveFile file(hold.path());
    const bool saved = file.open(QIODevice::WriteOnly) && fill(file) && file.flush() &&
                       os::syncToDrive(file.handle()) && hold.replace([&file] { return file.commit(); });
    if (!saved)
        CompletingFiles::instance().onSaveFailed(hold.path());
    return saved ? SaveStatus::Saved : SaveStatus::WriteFailed;
}

/// An ASC log is dated by its first frame, a BLF log by the moment of saving.
QDateTime startOf(LogFormat format, FrameSpan frames)
{
    const auto first = format == LogFormat::Asc && !frames.empty() ? logStartOf(frames.front()) : std::nullopt;
    return first ? *first : QDateTime::currentDateTime();
}

} // namespace

SaveStatus saveFrames(const SaveHold& hold, FrameSpan frames, const LogSource& source)
{
    const auto format = formatOfSuffix(hold.path());
    if (!format)
        return SaveStatus::UnknownFormat;
    return saveWhole(hold, [&](QFileDevice& file) {
        const auto writer = LogWriter::create(*format, file, LogDialect::SavedBuffer, source);
        return writer->begin(startOf(*format, frames)) && writer->write(frames) && writer->finish();
    });
}

SaveStatus writeClassifiedCsv(const SaveHold& hold, std::span<const ClassifiedEntry> entries, const LogSource& source)
{
    if (formatOfSuffix(hold.path()) != LogFormat::Csv)
        return SaveStatus::UnknownFormat;
    return saveWhole(hold, [&](QFileDevice& file) {
        return CsvWriter(file, LogDialect::SavedBuffer, source).writeClassified(entries);
    });
}

files::SaveResult saveUnlessClaimed(const QString& path, const QByteArray& content, FileRefusal& refusal)
{
    refusal = FileRefusal::None;
    // The file would take the place of one that a recording writes, which would go on into a file that no name leads
    // to.
    const auto hold = Recorder::holdForSave(path, &refusal);
    if (!hold)
        return {};
    return files::save(path, content, [&hold](const std::function<bool()>& commit) { return hold->replace(commit); });
}
