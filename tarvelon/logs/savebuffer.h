#pragma once

#include "common/files.h"
#include "tarvelon/core/classifiedentry.h"
#include "tarvelon/logs/fileclaims.h"
#include "tarvelon/logs/logwriter.h"

class SaveHold;

enum class SaveStatus { Saved, UnknownFormat, WriteFailed };

/// Saves the scrolling display as ASC, CSV or BLF, by the suffix of the path that the save holds. A failure leaves an
/// earlier file as it was, and so does a recording that holds the file by then, whatever its name: the recording would
/// go on into a file that no name leads to.
[[nodiscard]] SaveStatus saveFrames(const SaveHold& hold, FrameSpan frames, const LogSource& source);

/// The same for the classified display, which only CSV can hold.
[[nodiscard]] SaveStatus writeClassifiedCsv(const SaveHold& hold, std::span<const ClassifiedEntry> entries,
                                            const LogSource& source);

/// Writes `content` at `path` as files::save() does, unless a recording or another save has the file: then nothing is
/// written, and `refusal` tells why. A recording that comes to hold the file meanwhile keeps it as well.
[[nodiscard]] files::SaveResult saveUnlessClaimed(const QString& path, const QByteArray& content, FileRefusal& refusal);
