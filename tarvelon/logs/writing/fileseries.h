#pragma once

#include "tarvelon/logs/filelook.h"
#include "tarvelon/logs/logwriter.h"

#include <QDateTime>
#include <QFile>

#include <functional>
#include <memory>
#include <optional>

/// The number N of a later file "name-N.csv" in a CSV series that begins with `firstName`. File names alone.
std::optional<qint64> laterNumber(const QString& name, const QString& firstName);

/// The files of one recording: "name.csv", "name-1.csv", "name-2.csv" and so on. Each is opened as it is, and emptied
/// only once `take` has let the recording have it. The later files go into the folder of the first, wherever it has
/// been moved meanwhile.
class FileSeries
{
public:
    /// Whether the recording may have the file; it has it if `opened`.
    using Take = std::function<bool(const FileLook&, bool opened)>;
    using AwaitReader = std::function<void(bool)>;

    FileSeries(const QString& path, LogFormat format, const LogSource& source, Take take, AwaitReader awaitReader);

    bool openNext();
    bool write(FrameSpan frames, bool deviceStamps);
    /// The file being written, or the one that could not be opened, in its folder as it is called now.
    QString name() const;
    bool finish();

private:
    /// A file that was removed, or replaced by another under its name, takes what is written where nobody can read it:
    /// that fails as a failed write does. Asked once for all that the writer took at a time, and at the file's end.
    bool isNamed() const;
    bool begin(const QDateTime& start);

    QString m_path;
    os::Folder m_folder;
    LogFormat m_format;
    LogSource m_source;
    Take m_take;
    AwaitReader m_awaitReader;
    int m_count = 0;
    QString m_name; ///< In the folder.
    QFile m_file;
    std::unique_ptr<LogWriter> m_writer;
    QDateTime m_opened;
    bool m_begun = false;
};
